/*
 * Fills the cards that present gift packs, turning goods entries into reward pictures. ShowPack
 * does the shared part, the title and the row of goods; the limited and the shop card call it
 * first and then add a countdown, or a value badge and a purchase count. The limited card keeps
 * its own copy of the pack, since SetTime is called again long after SetData.
 */
#include "ui/rewards/gift_packs/GiftCards.h"

#include <fmt/format.h>

#include "core/common/GameCommon.h"
#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"
#include "localization/Strings.h"
#include "progression/TemporaryValue.h"
#include "progression/rewards/GiftPacks.h"

namespace Ember::Game::UINS {
namespace {

using TarnwellSDK::CouldGiftOne;

/// Positions in a pack's settings.
constexpr size_t limitField = 2, valueField = 3;

/// The reward that these goods look like.
Reward LookalikeOf(GoodsType type, int id, int number) {
    const GameDataSystem& design = GameData();
    // Goods without a matching reward fall through to an empty Reward, and GiftItem::SetData then
    // looks for a sprite and picks a stock icon if there is none.
    switch (type) {
        case GoodsType::Gold: return {RewardType::Coin, number};
        case GoodsType::Diamond: return {RewardType::Diamond, number};
        case GoodsType::GoldBox: return {RewardType::GoldBox, number};
        case GoodsType::SliverBox: return {RewardType::SliverBox, number};
        case GoodsType::SkillPos: return {RewardType::SkillPos};
        case GoodsType::EndlessMode: return {RewardType::EndlessMode};
        case GoodsType::Map: return {.rewardType = RewardType::Map, .rewardMap = design.TryGetMapData(id)};
        case GoodsType::Role: return {.rewardType = RewardType::Role, .rewardRole = design.TryGetRoleData(id)};
        case GoodsType::ActiveSkill:
            return {.rewardType = RewardType::Skill, .itemDataData = design.GetActiveSkillData().Find(id)};
        case GoodsType::EquipPieces:
            // Pieces of unknown equipment give an empty reward instead of a frame with no
            // equipment in it.
            if (const EquipData* equip = design.GetEquipCollect().Find(id)) {
                return {.rewardType = RewardType::EquipFrameDrop, .rewardValue = number, .equpData = equip};
            }
            return {};
        default: return {};
    }
}

}  // namespace

void GiftItem::SetData(GoodsType type, int id, int number) {
    const Reward reward = LookalikeOf(type, id, number);
    if (RewardSprite(reward)) return Show(reward);
    Show(Sprite::Get(type == GoodsType::RemoveAdCard ? "icons/no_advert" : "icons/gift"), 0);
}

void GiftCard::ShowPack(const CouldGiftOne& pack) {
    title->SetText(pack.title);
    for (size_t i = 0; i < giftItems.size(); ++i) {
        // The row has a fixed number of slots: with 5, a pack of 3 goods hides the last two, and a
        // pack of 7 shows its first five.
        giftItems[i]->SetActive(i < pack.gameitems.size());
        if (i >= pack.gameitems.size()) continue;
        std::vector<int> typeAndId = pack.gameitems[i].GetTypeAndId();
        // Pads a missing id with 0, so that goods given by type alone can still be read at index
        // 1.
        typeAndId.resize(2);
        giftItems[i]->SetData(static_cast<GoodsType>(typeAndId[0]), typeAndId[1], pack.gameitems[i].num);
    }
}

void LimitGfitItem::SetData(const CouldGiftOne& pack) {
    // Has to come before SetTime, which reads the end time from this copy.
    data = pack;
    ShowPack(pack);
    SetTime(Calendar::Now());
}

bool LimitGfitItem::SetTime(DateTime now) {
    const TimeSpan left = GameCommon::TimesTampToTime(data.endtime) - now;
    timeTxt->SetText(Strings::Get("UI_RemainTime", UIHelper::GiftCountdown(left)));
    // False from exactly zero onwards, after the text has been updated.
    return left > TimeSpan{};
}

void ShopGiftItem::SetData(const CouldGiftOne& pack) {
    ShowPack(pack);
    // Replaces the title that ShowPack has just set, so it must follow that call.
    if (TemporaryValue::IsIOSCheck) title->SetText(Strings::Get("UI_PermanentGfitTile"));

    std::vector<std::string> extra = pack.GetExtra();
    // Guarantees that indexes 2 and 3 exist when the settings are shorter; a missing value becomes
    // an empty text and hides the badge.
    extra.resize(valueField + 1);
    giftOffObj->SetActive(!extra[valueField].empty());
    giftOffTxt->SetText(extra[valueField] + '%');
    const std::string& limit = extra[limitField];
    const int taken = SaveNS::PlayerData().couldGiftBuy.GetOr(pack.activityid);
    // The limit stays text throughout. With 1 taken and a limit of 3, the string gets "3" and
    // "(1/3)".
    buyNumberTxt->SetText(Strings::Get("UI_BuyResidue", limit, fmt::format("({}/{})", taken, limit)));
}

}  // namespace Ember::Game::UINS
