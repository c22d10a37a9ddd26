/*
 * Plays one burst of falling coins or diamonds. Begen puts the pictures back at their start and
 * launches DropAll, which releases them one at a time in random order. Each fall runs together
 * with a spin or a glitter, and the last one hides the burst, which makes it free for reuse.
 */
#include "ui/rewards/rain/OnePartic.h"

#include "engine/animation/Tween.h"
#include "engine/math/Random.h"
#include "engine/ui/Widgets.h"

namespace Ember::Game::UINS {
namespace {

constexpr int particCount = 13;
constexpr float particSize = 30;
constexpr float heightAboveScreen = 130;
constexpr float fallDistance = 4000;
constexpr float fallSeconds = 3;
// The 13th picture starts after about 12 * 0.2 = 2.4 seconds and falls for 3, so a burst lasts
// around 5.4 seconds.
constexpr float secondsBetweenDrops = 0.2f;

// For assorted sizes this draws anew on each call, so the pictures of one burst differ in size.
float CoinScale(int scale) {
    if (scale == OnePartic::jackpot) return 5;
    return static_cast<float>(scale < OnePartic::assorted ? scale : Random::Global().NextInt(1, 5));
}

Tween Spinning(Handle<Image> coin) {
    coin->SetSprite("icons/coin_spin");
    // The counter wraps around the sprite's frames: with 8 frames, a count of 19 shows frame 3.
    return Tween::Value(0, 20, fallSeconds,
                        [coin](float counter) { coin->frame = static_cast<int>(counter) % coin->sprite->frames; });
}

Tween Glittering(Handle<Image> diamond) {
    diamond->SetSprite("icons/diamond");
    diamond->frame = 0;
    // The scale steps through 4, 4.2, 4.4, 4.6 and 4.8 ten times during the fall, replacing the
    // one set by Begen.
    return Tween::Value(0, 50, fallSeconds, [diamond](float counter) {
        diamond->Owner().localScale = Vec3(4 + static_cast<float>(static_cast<int>(counter) % 5) * 0.2f);
    });
}

}  // namespace

void OnePartic::Begen(int Scale, RainKind type) {
    for (const Handle<Image>& partic : particArray) {
        partic->Owner().localPosition.y = 0;
        partic->Owner().localScale = Vec3(CoinScale(Scale));
    }
    // A sequence still running from an earlier start would drop the same pictures a second time.
    StopAllCoroutines();
    StartCoroutine(DropAll(type));
}

Routine OnePartic::DropAll(RainKind type) {
    Random& random = Random::Global();
    // Works on a copy, so erasing the dropped handles leaves particArray whole for the next burst.
    for (auto waiting = particArray; !waiting.empty();) {
        const auto picked = waiting.begin() + random.NextInt(static_cast<int>(waiting.size()));
        const bool isDiamond = type == RainKind::Diamonds || (type == RainKind::Mixed && random.NextInt(2) == 1);
        // The size is tested before the erase, so 1 means that this is the last picture.
        Drop(*picked, isDiamond, waiting.size() == 1);
        waiting.erase(picked);
        co_await WaitForSeconds(secondsBetweenDrops);
    }
}

void OnePartic::Drop(Handle<Image> partic, bool isDiamond, bool isLast) {
    Tween::MoveY(partic, -fallDistance, fallSeconds)
        .With(isDiamond ? Glittering(partic) : Spinning(partic))
        .Eased(Ease::Linear)
        .Then(isLast ? Tween::Show("", false) : Tween())
        .Tagged(tweenTag)
        .Play(*this);
}

Node OnePartic::Layout() {
    constexpr float pitch = 80;
    std::vector<Node> partics;
    // Integer division gives -6 to 6, which is 13 pictures from -480 to 480. The count has to be
    // odd: 12 would also make 13.
    for (int i = -particCount / 2; i <= particCount / 2; ++i) {
        partics.push_back(
            Icon("icons/coin_spin", particSize).Centre(static_cast<float>(i) * pitch).Bind(FIELD(particArray)));
    }
    // Starts hidden above the screen; GoldRaffleParticPanel::SetData activates it.
    return Box().Top(-heightAboveScreen).Size(0, 0).Hidden().Children(std::move(partics));
}

}  // namespace Ember::Game::UINS
