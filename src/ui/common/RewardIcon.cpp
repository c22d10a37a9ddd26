/*
 * Turns a reward into a framed picture, a name and an amount. LookOf gives fixed looks by type,
 * and WithRecord then lets the record that the reward points to override the picture or the name,
 * so a missing record falls back to the fixed look. Showing a reward resolves these and hands them
 * to the other Show, which writes the widgets. SetState touches only marks and tints that Show
 * leaves alone, so the two can be called in either order.
 */
#include "ui/common/RewardIcon.h"

#include "core/data/GameDataCollection.h"
#include "localization/Strings.h"
#include "ui/common/Theme.h"

namespace Ember::Game::UINS {
namespace {

using namespace Theme;

/// How the rewards that refer to no record look, and the frame of every kind.
struct Look {
    // These defaults also serve the types that LookOf does not list, such as Map: a plain slot, no
    // fixed picture or name, and no amount.
    std::string_view frame = "ui/slot";
    std::string_view picture;
    std::string_view nameKey;
    bool counted = false;
};

Look LookOf(const Reward& reward) {
    switch (reward.rewardType) {
        case RewardType::Coin: return {"ui/slot", "icons/coin_pile", "UI_Gold", true};
        case RewardType::Diamond: return {"ui/slot", "icons/diamond", "UI_Dimonds", true};
        case RewardType::SliverBox: return {"ui/slot_tier2", "chests/silver_closed", "UI_SilverChest", true};
        case RewardType::GoldBox: return {"ui/slot_tier3", "chests/gold_closed", "UI_GoldChest", true};
        case RewardType::EndlessMode: return {"ui/slot_gold", "icons/endless", "Reward_EndlessMode"};
        case RewardType::SkillPos: return {"ui/slot_rose", "icons/skill_slot", "Reward_SkillSlot"};
        // Picture and name are only a fallback here: with `equpData` set, WithRecord supplies the
        // equipment's own.
        case RewardType::EquipFrameDrop: return {"ui/slot_tier2", "icons/piece", "Reward_Pieces", true};
        case RewardType::Item:
            return {reward.rewardItem && reward.rewardItem->isWeapon ? "ui/slot_teal" : "ui/slot_rose"};
        case RewardType::Skill: return {"ui/slot_rose"};
        case RewardType::Equip: return {.frame = "ui/slot_tier3", .counted = true};
        case RewardType::Role:
        case RewardType::Talent: return {"ui/slot_gold"};
        default: return {};
    }
}

/// Calls `use` with the reward's record and its picture, when it has one.
template <class Use>
void WithRecord(const Reward& reward, Use use) {
    // The pointer to member lets one lambda read the picture from several record types. Without a
    // record `use` is not called, and the caller's default stands.
    const auto offer = [&](const auto* record, auto picture) {
        if (record) use(*record, record->*picture);
    };
    switch (reward.rewardType) {
        case RewardType::Map: return offer(reward.rewardMap, &MapData::icon);
        case RewardType::Item: return offer(reward.rewardItem, &ItemData::sprite);
        case RewardType::Skill: return offer(reward.itemDataData, &ItemData::sprite);
        case RewardType::Property: return offer(reward.rewardProperty, &PropertyData::icon);
        case RewardType::Role: return offer(reward.rewardRole, &RoleData::icon);
        case RewardType::Talent:
            // A talent's picture is looked up rather than read from a field, so it cannot go
            // through `offer`.
            if (reward.rewardTalent) use(*reward.rewardTalent, TalentSprite(*reward.rewardTalent));
            return;
        case RewardType::Equip:
        case RewardType::EquipFrameDrop: return offer(reward.equpData, &EquipData::sprite);
        default: return;
    }
}

}  // namespace

const Sprite* TalentSprite(const TalentData& talent) {
    const Sprite* own = Sprite::Find("talents/" + talent.name);
    // The weapon's sprite is taken only when none bears the talent's name; with neither, the
    // result is null.
    return own || !talent.weapon ? own : talent.weapon->sprite;
}

const Sprite* RewardSprite(const Reward& reward) {
    const std::string_view address = LookOf(reward).picture;
    const Sprite* sprite = address.empty() ? nullptr : Sprite::Get(address);
    // The record's picture replaces the fixed one even when it is null.
    WithRecord(reward, [&](const auto&, const Sprite* picture) { sprite = picture; });
    return sprite;
}

std::string RewardName(const Reward& reward) {
    const std::string_view key = LookOf(reward).nameKey;
    std::string name = key.empty() ? "" : Strings::Get(key);
    WithRecord(reward, [&](const auto& record, const Sprite*) { name = record.GetName(); });
    return name;
}

void RewardIcon::Show(const Reward& reward) {
    const Look look = LookOf(reward);
    Show(RewardSprite(reward), look.counted ? reward.rewardValue : 0, look.frame);
    // Must follow the call above, which hides the mark. A type that is not counted passes 0 there,
    // which hides the number.
    pieceMark->SetActive(look.counted && reward.equpData);
}

void RewardIcon::Show(const Sprite* picture, long long amount, std::string_view frame) {
    frameImg->SetSprite(frame);
    iconImg->sprite = picture;
    iconImg->SetActive(picture != nullptr);
    numberTxt->SetNumber(amount);
    numberTxt->SetActive(amount != 0);
    pieceMark->SetActive(false);
}

void RewardIcon::SetState(State state) {
    constexpr Color dimmed = Color::Hex(0x80788F);
    light->SetActive(state == State::Claimable);
    claimedMark->SetActive(state == State::Claimed);
    lockMark->SetActive(state == State::Locked);
    // The other states write white, which undoes the dimming when a claimed icon is used again.
    frameImg->color = iconImg->color = state == State::Claimed ? dimmed : Colors::white;
}

// The rays come first among the children so that they lie behind the slot, and the tick and lock
// come last to lie over it. Most measures scale with `size`: at 100 the rays span 170 and the tick
// 60.
Node RewardIcon::Layout() {
    return Box()
        .Size(size, size)
        .Children({
            Rays(size * 1.7f).Hidden().Bind(FIELD(light)),
            Slot(size).Bind(FIELD(frameImg)),
            SlotIcon().Bind(FIELD(iconImg)),
            Icon("icons/piece", size * 0.32f).TopLeft(2, 2).Hidden().Bind(FIELD(pieceMark)),
            Text("", Style::label.Sized(size * 0.24f).Right())
                .Bottom(size * 0.05f)
                .FillWidth(8, size * 0.09f)
                .Bind(FIELD(numberTxt)),
            Icon("icons/check", size * 0.6f).Hidden().Bind(FIELD(claimedMark)),
            Icon("icons/lock", size * 0.38f).TopRight(-6, -6).Hidden().Bind(FIELD(lockMark)),
        });
}

}  // namespace Ember::Game::UINS
