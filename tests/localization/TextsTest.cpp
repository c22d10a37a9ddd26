/*
 * Covers the way from a language file to displayed text: loading and looking up strings, filling
 * placeholders, and building texts and numbers in a shared builder. Both the string table and the
 * builder are static state, so what a test loads or leaves there would be seen by the next. Built
 * and the fixture's destructor take care of that, and tests using the builder directly begin with
 * Clear.
 */
#include <climits>

#include "engine/scene/SceneObject.h"
#include "localization/GlobalStringBuilder.h"
#include "localization/Strings.h"
#include "support/AllocationCount.h"
#include "support/EngineTest.h"

namespace Ember {
namespace {

namespace Builder = GlobalStringBuilder;

struct StringsTest : EngineTest {
    ~StringsTest() override { Strings::ClearStatic(); }
};

TEST_F(StringsTest, ReadsPairsOfLinesAndKeepsTheFirstOfADuplicate) {
    // The byte order mark is a literal of its own because the A would otherwise be read as another
    // hex digit of \xBF. Line ends may be \r\n, \r or \n. The lines pair up as A with " x ", B
    // with an empty text, A again with z, and Last without a value.
    Strings::LoadText(
        "\xEF\xBB\xBF"
        "A\r\n x \rB\n\nA\nz\nLast",
        "en");

    EXPECT_EQ(Strings::Get("A"), " x ");
    EXPECT_EQ(Strings::Get("B"), "");
    EXPECT_TRUE(Strings::Exist("Last"));
    EXPECT_TRUE(WasLogged("加载A字符串时发现了重复内容"));
    EXPECT_EQ(Strings::Get("a"), " [ERROR_{a}] ");
    EXPECT_EQ(Strings::Get("a", 1), "FORMAT_ERROR_a");
    EXPECT_EQ(Strings::Get("", 1), "null");
}

TEST_F(StringsTest, ChangesLanguageOnlyWhenAnotherOneLoads) {
    int changes = 0;
    Strings::OnLanguageLoaded().Connect(SceneObject::Create("Listener"), [&] { ++changes; });
    EXPECT_EQ(Strings::LoadedLanguage(), "cn");

    Strings::Load(Strings::localizationPath, "jap");
    Strings::Load(Strings::localizationPath, "jap");
    Strings::Load(Strings::localizationPath, "elvish");

    // The second "jap" is already loaded and "elvish" fails, so listeners hear one change and the
    // old texts stay.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Strings::LoadedLanguage(), "jap");
    EXPECT_TRUE(WasLogged("Load language elvish failed. Nothing changed"));
    EXPECT_TRUE(Strings::Get("UI_Any").starts_with("<font="));
}

// Doubled braces stand for one, so {{{2}}} is argument 2 in braces. A positive width aligns right,
// a negative one left. An index past the four arguments, an unpaired or empty brace and an unknown
// format give no text at all instead of a partial one.
TEST(CompositeFormatTest, FillsPlaceholdersOrRefuses) {
    using namespace Orvik::LocalizationNS;
    const FormatArgument arguments[] = {7, "bat", 0.1f, -1234567};
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"{1}{0} {{{2}}}", "bat7 {0.1}"},
        {"{0:00}|{0:D3}|{2:F2}|{3:N0}", "07|007|0.10|-1,234,567"},
        {"[{0,3}|{1,-5}]", "[  7|bat  ]"},
        {"{4}", std::nullopt},
        {"{0", std::nullopt},
        {"0}", std::nullopt},
        {"{}", std::nullopt},
        {"{0:Q}", std::nullopt},
    };
    for (const auto& [pattern, text] : cases) EXPECT_EQ(CompositeFormat(pattern, arguments), text) << pattern;
}

template <class... Args>
std::string Built(Args... args) {
    // Opens a text of its own on top of one that may be under construction, and ToString closes it
    // again. That is why Built can be called in the middle of building another text.
    Builder::Clear(true);
    Builder::Append(args...);
    return Builder::ToString();
}

TEST(TextBuildingTest, FormatsNumbers) {
    // The fifth argument governs shortening: 0 turns 1234.5 into 1.2K, INFINITY leaves 1.5e10 in
    // full. 0.125 lies exactly between two results and becomes 0.12. INT_MIN is listed because its
    // positive counterpart does not fit in an int.
    const std::pair<std::string, std::string_view> cases[] = {
        {Built(0, true), "0"},
        {Built(999, true), "999"},
        {Built(-1000, true), "-1,000"},
        {Built(INT_MIN, true), "-2,147,483,648"},
        {Built(5, false, 'x'), "x 5"},
        {Built(1234.5f, false, 1), "1234.5"},
        {Built(0.125f, false, 2), "0.12"},
        {Built(1.5e10f, true, 2, false, INFINITY), "15,000,000,000.00"},
        {Built(1234.5f, false, 0, false, 0.f, 1), "1.2K"},
        {Built(3e38f, false, 0, false, 0.f), "300U"},
        {Built(-1234.5f, false, 1, false, -1e9f), "-1234.5"},
        {Built(-INFINITY, false, 1), "-∞"},
        {Built(0.125f, false, 1, true), "12.5 %"},
        {Built(-0.5f, false, 0, true), "-50 %"},
    };
    for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);

    // Rounding carries 999.99 to 1000.0, six characters where room for 2 was asked.
    NumberCharArray small(2);
    small.SetFloat(999.99f, false, 1, true);
    EXPECT_EQ(small.View(), "1000.0");
}

TEST(TextBuildingTest, NestsAndEditsWholeCharacters) {
    Builder::Clear(true);
    Builder::Append("金币");
    // The outer text has to survive the inner one: 金币 becomes 金币12, then 金=12, and the 枚 added
    // last is removed again. Length counts characters, not bytes.
    Builder::Append(Built(12));
    Builder::Change(1, '=');
    Builder::Append("枚");
    Builder::RemoveChar(1);
    EXPECT_EQ(Builder::Length(), 4);
    EXPECT_EQ(Builder::ToString(), "金=12");
}

TEST(TextBuildingTest, AllocatesNothingInSteadyStateAndLeavesAnUnchangedLabelAlone) {
    struct CountingLabel {
        std::string text;
        int writes = 0;

        const std::string& GetText() const { return text; }
        void SetText(std::string_view value) {
            text = value;
            ++writes;
        }
    } outer, inner;
    const auto show = [&](int frame) {
        Builder::Clear(true);
        Builder::BeginColor("ffcc33");
        Builder::Append(1'000'000 - frame, true);
        // The text 42 stays the same, so the inner label is written once in 1001 frames, while
        // this number changes the outer one in each of them.
        Builder::ToStringDirectly(inner, 42, false);
        Builder::Append(0.5f);
        Builder::Append(1e9f / static_cast<float>(frame + 1), true, 2, false, 0.f);
        Builder::EndColor();
        Builder::ToString(outer);
    };

    const size_t atFirst = AllocationCount();
    // The first round may allocate buffers. Its 1,000,000 is also the longest value this number
    // takes.
    show(0);
    const size_t warm = AllocationCount();
    for (int frame = 1; frame <= 1000; ++frame) show(frame);

    // Shows that the counter counts at all; otherwise the equality after it would prove nothing.
    EXPECT_GT(warm, atFirst);
    EXPECT_EQ(AllocationCount(), warm);
    EXPECT_EQ(outer.writes, 1001);
    EXPECT_EQ(inner.writes, 1);
}

}  // namespace
}  // namespace Ember
