/*
 * Keeps floating numbers as plain records and draws them one glyph at a time. `Spawn` fixes the
 * text, start and travel; after that only the age changes, and `Paint` derives place, size and
 * opacity from it through the curves. Each character's index in `alphabet` is its frame in the
 * sprite.
 */
#include "engine/render/effects/DamageNumber.h"

#include "engine/platform/Clock.h"

namespace Ember {

std::string DamageNumber::Spell(float value) {
    constexpr long long thousand = 1000;
    constexpr long long tooLong = 100 * thousand;
    const long long whole = std::llround(std::max(value, 0.f));
    // Compares the rounded value, and the shortening cuts off the rest: 99999 stays as it is,
    // 123999 becomes "123K", and 100000000 becomes "100M". Negative values show as 0.
    if (whole < tooLong) return std::to_string(whole);
    if (whole < tooLong * thousand) return std::to_string(whole / thousand) + 'K';
    return std::to_string(whole / (thousand * thousand)) + 'M';
}

void DamageNumber::Spawn(const Vec3& position, float value, Color color) {
    const Vec2 start = Vec2(position) + offset + Vec2{scatter.Draw(random), scatter.Draw(random)};
    numbers.push_back({Spell(value) + suffix, start, {sideways.Draw(random), rise.Draw(random)}, color});
}

void DamageNumber::Paint(QuadList& quads) const {
    for (const Number& number : numbers) {
        const float life = number.age / lifetime;
        const Vec2 cell = glyphs->WorldSize() * size * sizeOverLife.At(life);
        const Color color = number.color.WithAlpha(number.color.a * alphaOverLife.At(life));
        const float step = cell.x * advance;

        Vec2 pen = number.position + number.travel * travelOverLife.At(life);
        // Steps back half the distance from first to last glyph, to centre the text: 4 characters
        // with a step of 0.5 start 0.75 to the left. `Spell` gives at least one digit, so the
        // unsigned subtraction cannot wrap.
        pen.x -= step * static_cast<float>(number.text.size() - 1) / 2;
        for (const char character : number.text) {
            PaintSprite(quads, *glyphs, static_cast<int>(alphabet.find(character)), pen, {cell.x, 0}, {0, cell.y},
                        color);
            pen.x += step;
        }
    }
}

void DamageNumber::Load(const DataNode& settings) {
    sortingLayer = SortingLayer::Text;
    WorldRenderer::Load(settings);
    settings.Read("glyphs", glyphs);
    settings.Read("suffix", suffix);
    settings.Read("size", size);
    settings.Read("advance", advance);
    settings.Read("lifetime", lifetime);
    settings.Read("offset", offset);
    settings.Read("scatter", scatter);
    settings.Read("sideways", sideways);
    settings.Read("rise", rise);
    settings.Read("travelOverLife", travelOverLife);
    settings.Read("sizeOverLife", sizeOverLife);
    settings.Read("alphaOverLife", alphaOverLife);
    // `Paint` looks up each character without checking, so a suffix outside the alphabet has to
    // fail here. An empty suffix passes.
    if (suffix.find_first_not_of(alphabet) != std::string::npos) settings.Fail("the suffix has no glyph");
}

void DamageNumber::Update() {
    for (Number& number : numbers) number.age += Time().deltaTime;
    // Removal follows ageing, so the numbers left have a life below 1.
    std::erase_if(numbers, [this](const Number& number) { return number.age >= lifetime; });
}

}  // namespace Ember
