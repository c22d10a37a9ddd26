/*
 * Follows text from markup to drawn quads: parsing into letters, breaking into lines, fitting and
 * painting a label, and rasterising glyphs into atlas textures. Parser and layout are tested
 * directly, while label and font tests run inside the engine fixture. A painter that merely stores
 * quads lets tests check positions, colours and drawing order without a screen.
 */
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace Ember {
namespace {

std::vector<Letter> Parsed(std::string_view text) {
    std::vector<Letter> letters;
    // The 40 is the size that relative tags refer to: <size=50%> makes letters of 20.
    ParseRichText(text, 40, letters);
    return letters;
}

std::u32string Characters(std::span<const Letter> letters) {
    std::u32string characters;
    for (const Letter& letter : letters) characters += letter.character;
    return characters;
}

struct RecordingPainter : Painter {
    void Draw(const QuadList::Quad& quad, const Texture*) override { quads.push_back(quad); }
    float PixelScale() const override { return 1; }

    std::vector<QuadList::Quad> quads;
};

class LabelTest : public EngineTest {
protected:
    Label& Build(const std::string& text, const TextStyle& style, Vec2 size) {
        return *Text(text, style).Size(size.x, size.y).Build(SceneObject::Create("root")).Get<Label>();
    }
};

// Known tags vanish, even closing ones without a partner, and <br> becomes a line break. A tag
// with a bad value or no end stays as text. Broken UTF-8 gives one replacement character per bad
// sequence: after the z these are FF, C0 80 and F0 9F.
TEST(RichTextTest, KeepsOnlyWhatIsText) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a<color=#f00>火</color>한", U"a火한"},
        {"<font=\"Other\" material=\"Mat\"> 剣</font>", U"剣"},
        {"1 < 2 > 0<br><size=big>", U"1 < 2 > 0\n<size=big>"},
        {"</color></size><color=#12", U"<color=#12"},
        {"\xE7\x81z\xFF\xC0\x80\xF0\x9F", U"\uFFFDz\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, expected] : cases) EXPECT_TRUE(Characters(Parsed(text)) == expected) << text;
}

// Colour and size nest separately: </color> brings back red for the d, while the size that was
// never closed still applies to it.
TEST(RichTextTest, TagsNestAndAnOpenOneRunsToTheEnd) {
    const auto letters = Parsed("a<color=#FF0000>b<color=#00f><size=50%>c</color>d");
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_FALSE(letters[0].color);
    EXPECT_EQ(letters[2].color, Color::Hex(0x0000FF));
    EXPECT_EQ(letters[3].color, Color::Hex(0xFF0000));
    EXPECT_EQ(letters[3].size, 20);
}

// Four full-width characters fit in 175, yet the second case breaks after three, since a comma may
// not begin a line and takes the character before it along. The small っ is treated the same way.
// Korean breaks at spaces, and a run of digits without any breaks where the width ends.
TEST(TextLayoutTest, BreaksLinesAsEachLanguageDoes) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"rider of the field", U"rider of|the field|"}, {"飞剑数量，伤害", U"飞剑数|量，伤害|"},
        {"ほのおがっこう", U"ほのお|がっこう|"},        {"불꽃 피해량 증가", U"불꽃|피해량|증가|"},
        {"0000000000\n\n1", U"0000000|000||1|"},
    };
    const TextStyle style = TextStyle{}.Wrapped();
    for (const auto& [text, expected] : cases) {
        TextLayout layout;
        layout.Set(text, style);
        layout.Fit({175, 1000}, style);
        std::u32string lines;
        for (const auto& line : layout.Lines()) {
            // The bar closes a line, so an empty one shows up as two bars in a row.
            lines += Characters(layout.Letters().subspan(line.first, line.end - line.first)) + U'|';
        }
        EXPECT_TRUE(lines == expected) << text;
    }
}

// Four characters of 40 need 160, so a scale of 0.75 fits them into 120. Eight need 320, and even
// half of that is too wide. PreferredSize still reports the unshrunk width.
TEST_F(LabelTest, ShrinksToFitAndReportsWhenThatIsNotEnough) {
    Label& label = Build("余烬原野", {.size = 40, .minScale = 0.5f}, {120, 50});
    EXPECT_FALSE(label.Overflows());
    RecordingPainter painter;
    label.Paint(painter, {{0, 0}, {120, 50}});
    ASSERT_EQ(painter.quads.size(), 4u);
    EXPECT_NEAR(painter.quads.back()[2].position.x, 120, 3);

    label.SetText("余烬原野余烬原野");
    EXPECT_TRUE(label.Overflows());
    EXPECT_EQ(label.PreferredSize({}), Vec2(320, 50));
}

TEST_F(LabelTest, OutlinesLieUnderAllLettersAndFadeWithThem) {
    Label& label = Build("a b", {.outline = 0.1f}, {200, 50});
    label.color.a = 0.5f;
    RecordingPainter painter;
    label.Paint(painter, {{0, 0}, {200, 50}});
    // Two outlines, then two letters; the space draws nothing. Were they drawn letter by letter,
    // an outline could cover its neighbour.
    ASSERT_EQ(painter.quads.size(), 4u);
    EXPECT_EQ(painter.quads[1][0].color, Colors::black.WithAlpha(0.5f));
    EXPECT_EQ(painter.quads[2][0].color, Colors::white.WithAlpha(0.5f));
    EXPECT_LT(painter.quads[0][0].position.x, painter.quads[2][0].position.x - 2);
}

TEST_F(LabelTest, RegionsDrawTheSameCharacterDifferently) {
    ASSERT_EQ(Fonts::Problem(), "");
    const Rect chinese = Fonts::Rasterise(U'，', FontWeight::Bold, 40).box;
    Fonts::SetRegion(Fonts::Region::TraditionalChinese);
    EXPECT_GT(Fonts::Rasterise(U'，', FontWeight::Bold, 40).box.Centre().y, chinese.Centre().y + 0.1f);
}

TEST_F(LabelTest, AtlasStartsAfreshOnceItHasGrownLarge) {
    const Texture* firstPage = Fonts::Rasterise(U'a', FontWeight::Bold, 21).texture;
    for (char32_t character = U'龀'; character > U'龀' - 200; --character)
        Fonts::Rasterise(character, FontWeight::Bold, 320);
    EXPECT_NE(Fonts::Rasterise(U'b', FontWeight::Bold, 21).texture, firstPage);
    // The large glyphs pushed b onto another page; the fresh start comes with a frame, not in the
    // middle of rasterising.
    RunFrames();
    EXPECT_EQ(Fonts::Rasterise(U'b', FontWeight::Bold, 21).texture, firstPage);
}

}  // namespace
}  // namespace Ember
