/*
 * Checks the gift offers from the text that arrives to the panels that show them, and beside them
 * the countdown texts, the gold wheel and its running light. CouldGiftInfo reads an envelope into
 * packs, CouldGiftFiltration chooses among them, and the carousel and the limited gift panel take
 * the result. The reader gives nothing for an unusable envelope but drops only the bad pack from a
 * usable one.
 */
#include <set>

#include "core/panels/UIControlor.h"
#include "engine/ui/Canvas.h"
#include "progression/rewards/GoldWheel.h"
#include "support/CoreTest.h"
#include "ui/rewards/gift_edition/WheelChase.h"
#include "ui/rewards/gift_packs/LimitGiftPanel.h"
#include "ui/rewards/gift_packs/ShopGiftNode.h"
#include "ui/rewards/shop/ShopBox.h"

namespace Ember::Game::UINS {
namespace {

using SaveNS::PlayerData;
using TarnwellSDK::CouldGiftInfo;

using OffersTest = CoreTest;

// Mixes the forms the reader has to accept: a null text, an id given as a number, an end time
// given as a string, the largest 64-bit end time, and items without a name or number.
constexpr std::string_view envelope = R"({"code": 0, "data": [
    {"activityid": "a", "activityinfo": null, "starttime": 5, "endtime": 9223372036854775807, "title": "<b>Dawn</b>",
     "extradata": "通关次数,0|杀敌数量,1.5;1;2;300;", "gameitems": [
        {"itemid": "1", "iteminfo": "7|1", "itemname": "Ring", "num": 3}, {"iteminfo": "10|2"}, {"iteminfo": "4|1"}]},
    {"activityid": 7, "endtime": "99999999999", "extradata": ";2;1", "gameitems": [{"iteminfo": "6|1", "num": 1}]}]})";

TEST_F(OffersTest, AnEnvelopeGivesThePacksThatCanBeRead) {
    const auto info = CouldGiftInfo::FromJson(envelope);
    ASSERT_TRUE(info);
    ASSERT_EQ(info->data.size(), 2u);
    EXPECT_EQ(info->data[0].starttime, 5);
    EXPECT_EQ(info->data[0].gameitems.at(0).GetTypeAndId(), (std::vector{7, 1}));
    EXPECT_EQ(info->data[0].gameitems.at(0).num, 3);
    EXPECT_EQ(info->data[1].activityid, "7");
    EXPECT_EQ(info->data[1].endtime, 99999999999);

    // Here the envelope itself has the wrong form, so there is no result at all, not even an empty
    // list.
    for (const char* text : {"", "[]", "{", R"({"data": {}})", R"({"code": []})"}) {
        EXPECT_FALSE(CouldGiftInfo::FromJson(text)) << text;
    }
    // Each bad pack stands before a good one, which must survive alone. 4294967296 is two to the
    // power of 32, one more than 32 bits can hold.
    for (const std::string bad : {"3", R"({"title": []})", R"({"endtime": 1e99})", R"({"gameitems": [null]})",
                                  R"({"gameitems": [{"num": 4294967296}]})"}) {
        const auto rest = CouldGiftInfo::FromJson(R"({"data": [)" + bad + R"(, {"title": "sound"}]})").value().data;
        ASSERT_EQ(rest.size(), 1u) << bad;
        EXPECT_EQ(rest[0].title, "sound");
    }
}

// Both views are built once and get every list in turn, so each new list must also replace what
// the last one left behind.
TEST_F(OffersTest, MutatedListsAreReadFilteredAndShownWithoutAFault) {
    UseShippedDesign();
    Log::SetConsoleLevel(Log::Level::Error);
    SceneObject& canvas = Canvas::Create("Hall").Owner();
    auto& carousel = *Make<ShopGiftNode>().Build(canvas).Get<ShopGiftNode>();
    auto& limited = *Panel<LimitGiftPanel>().Build(canvas).Get<LimitGiftPanel>();

    constexpr std::string_view splices[] = {"",   "9",   "-", ";",    "|",  "&",    ",",
                                            "\"", "{0}", "<", "null", "[]", "\xff", "e99"};
    Random random;
    int shown = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text(envelope);
        // One to three edits each replace up to two bytes with a splice. The position is always
        // inside the text, as replace throws beyond its end.
        for (int edits = 1 + random.NextInt(3); edits > 0; --edits) {
            text.replace(random.NextInt(static_cast<int>(text.size())), random.NextInt(3),
                         splices[random.NextInt(static_cast<int>(std::size(splices)))]);
        }
        const auto info = CouldGiftInfo::FromJson(text);
        if (!info) continue;
        const auto packs = UIHelper::CouldGiftFiltration(info->data, UIHelper::GiftType::Any);
        carousel.SetData(packs);
        // Opened before it gets its packs, so an empty list has to close the panel again.
        limited.Open(ShowType::None, false);
        limited.SetData(packs);
        ASSERT_EQ(limited.IsShown(), !packs.empty()) << text;
        shown += limited.IsShown();
    }
    // Guards against a loop that passes only because almost every text was rejected.
    EXPECT_GT(shown, 100) << "the mutations should often get past the reader";
}

// 400 seconds are 6 minutes and 40 seconds; past some length the shop drops the seconds and shows
// hours and minutes. 93784 seconds are one day, two hours, three minutes and four seconds. A time
// already past shows as zero.
TEST_F(OffersTest, Countdowns) {
    EXPECT_EQ(ShopBox::GetTimeSpan(65), "01:05");
    EXPECT_EQ(ShopBox::GetTimeSpan(360), "06:00");
    EXPECT_EQ(ShopBox::GetTimeSpan(400), "00h06m");
    EXPECT_EQ(UIHelper::GiftCountdown({93784 * TimeSpan::second}), "1d2:03:04");
    EXPECT_EQ(UIHelper::GiftCountdown({-TimeSpan::minute}), "0:00:00");
}

TEST_F(OffersTest, TheWheelPaysEachPrizeOnceAndCountsOnlyPaidSpins) {
    PlayerData().coins = 0;
    GoldWheel wheel(4);  // Below the least stake of 10.
    std::set<int> won;
    // Three draws with true succeed and a fourth is refused although five prizes are left. Draws
    // with false take those five, and eight different results show that none came twice.
    for (int i = 0; i < 3; ++i) won.insert(wheel.Draw(true).value());
    EXPECT_FALSE(wheel.Draw(true));
    for (int i = 0; i < 5; ++i) won.insert(wheel.Draw(false).value());
    EXPECT_FALSE(wheel.Draw(false));
    EXPECT_EQ(won.size(), 8u);
    EXPECT_EQ(PlayerData().coins, 520u);
    // 520 coins were paid out, and the 4 given to the constructor make up the rest of 524.
    EXPECT_EQ(wheel.AllGold(), 524);
    // The largest possible stake must not overflow into a negative prize.
    EXPECT_GT(GoldWheel(std::numeric_limits<int>::max()).GoldOf(7), 0);
}

TEST_F(OffersTest, TheLightRunsFiveLapsAndRestsOnThePrize) {
    for (int places = 2; places <= 8; ++places) {
        for (int prize = 0; prize < places; ++prize) {
            WheelChase chase(places, prize);
            int steps = 0;
            for (int frame = 0; frame < 60 * 20; ++frame) steps += chase.Advance(1 / 60.f);
            EXPECT_TRUE(chase.HasStopped());
            EXPECT_EQ(chase.Lit(), prize);
            // With 8 places, prize 7 takes 39 steps and prize 0 takes 40, and prize 6 takes the
            // most, 46. Counted from place 0, each ends on its prize: 46 is five laps of 8 and 6
            // more.
            EXPECT_EQ(steps, 5 * places - 1 + (prize + 1) % places) << prize << " of " << places;
        }
    }
}

}  // namespace
}  // namespace Ember::Game::UINS
