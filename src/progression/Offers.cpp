/*
 * Draws the cards that a level-up offers and the items behind chests. Candidates are the first
 * levels of item chains, mostly filtered by what the hero holds, and `CardFor` turns a drawn one
 * into the level that the hero would get. Offers that treat weapons and passive items apart deal
 * from a `Deck`, filled once per offer and used up card by card. The hero's items are only read,
 * so applying a chosen card is left to the caller.
 */
#include "progression/Offers.h"

#include <algorithm>
#include <iterator>

#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"

namespace Ember::Game::UINS {
namespace {

using Items = RecordList<ItemData>;

constexpr int usualOfferCards = 3;
constexpr size_t weaponCandidates = 2;
constexpr size_t skillCandidates = 3;

/// The level held of the chain that begins with `root`, or null.
const ItemData* HeldLevel(const OwnedItems& haveItem, const ItemData& root) {
    const OwnedItem* owned = FindOwned(haveItem, root.ID());
    return owned ? owned->item : nullptr;
}

/// The slots taken by weapons, or by passive items.
size_t SlotsTaken(const OwnedItems& haveItem, bool weapons) {
    return std::ranges::count_if(haveItem, [&](const OwnedItem& owned) {
        const ItemData& item = *owned.item;
        return item.isWeapon == weapons && !item.isHiddenItem && !(weapons && item.isAciveSkill);
    });
}

// A held item needs a level above it, and one not held needs a free slot of its kind. With six
// visible weapons taking the slots, no new weapon passes.
Items Offerable(Items roots, const OwnedItems& haveItem) {
    std::erase_if(roots, [&](const ItemData* root) {
        if (root->achivement && !SaveNS::PlayerData().unlockedAchivements.contains(root->achivement->ID())) return true;
        const ItemData* held = HeldLevel(haveItem, *root);
        return held ? !held->nextItem : SlotsTaken(haveItem, root->isWeapon) >= itemSlots;
    });
    return roots;
}

/// Takes one out; there must be one.
const ItemData* Draw(Items& pool, Random& random) {
    const auto drawn = pool.begin() + random.NextInt(static_cast<int>(pool.size()));
    const ItemData* item = *drawn;
    pool.erase(drawn);
    return item;
}

/// Every pick counts as a slot taken, so that all of them together still fit.
Items DrawCandidates(Items pool, size_t count, size_t taken, const OwnedItems& haveItem, Random& random) {
    Items picked;
    while (picked.size() < count && !pool.empty()) {
        const ItemData* root = Draw(pool, random);
        // Once the slots are used up, new items are discarded but held ones still pass. With 5
        // taken, the first pick makes it 6, even if that item was held, and from then on only held
        // items are picked.
        if (taken >= itemSlots && !HeldLevel(haveItem, *root)) continue;
        picked.push_back(root);
        ++taken;
    }
    // Pads with nulls to the full count, because `Deck` reads the front without asking whether
    // there is one.
    picked.resize(count);
    return picked;
}

int RollCardCount(float luck, Random& random) {
    // Luck 0 is ruled out first, because a random 0 would pass the `<=`.
    return luck != 0 && random.NextFloat() <= luck ? maxOfferCards : usualOfferCards;
}

bool RollLuck(float luck, Random& random) {
    // A luck of 0.25 wins on the rolls 0 to 24, a quarter of them; 0 never wins.
    return luck * 100 > static_cast<float>(random.NextInt(100));
}

OfferCard CardFor(const ItemData& root, const OwnedItems& haveItem, bool lucky = false) {
    // Luck skips one level: a held item is asked for two levels up, and a new one starts at its
    // second.
    const ItemData* held = HeldLevel(haveItem, root);
    if (held) return {held->GetItemByNextLevel(lucky ? 2 : 1), held, false, lucky};
    return {lucky ? root.nextItem : &root, nullptr, true, lucky};
}

/// The candidates of one offer, which its cards use up.
class Deck {
public:
    // Members are initialized in the order of their declaration, so `upgrade` must stay declared
    // above `weapons`, which leaves that weapon out to keep it off a second card.
    Deck(const OwnedItems& haveItem, Random& random)
        : haveItem(haveItem),
          random(random),
          upgrade(UIHelper::GetHaveWeaponUp(haveItem, random)),
          skills(UIHelper::GetRamdomThreeSkillData(haveItem, random)),
          weapons(UIHelper::GetTwoWeapon(haveItem, upgrade, random)) {}

    OfferCard DealUpgrade(bool lucky) {
        const ItemData* root = upgrade ? upgrade : TakeFirst(weapons);
        // Without a weapon this becomes a gold card that keeps its luck, worth 20 instead of 10.
        if (!root) return {.isLuck = lucky};
        const ItemData* held = HeldLevel(haveItem, *root);
        if (!held) return {root, nullptr, true, lucky};
        // `held->nextItem` exists, as both sources leave out weapons at their last level. With a
        // single level left the luck is dropped, since there is no level to skip to.
        return CardFor(*root, haveItem, lucky && held->nextItem->nextItem);
    }

    OfferCard Deal(bool lucky) {
        // Once a weapon has been given, all further cards are passive items. If the chosen kind
        // has run out, the card turns to gold instead of trying the other kind.
        const bool isSkill = random.NextInt(2) == 1 || weaponGiven;
        const ItemData* root = isSkill ? TakeFirst(skills) : weapons.front();
        if (!root) return {};
        weaponGiven |= !isSkill;
        return CardFor(*root, haveItem, lucky);
    }

private:
    // The null pushed at the end keeps the size, so the front can be read however often cards are
    // dealt.
    static const ItemData* TakeFirst(Items& padded) {
        const ItemData* first = padded.front();
        padded.erase(padded.begin());
        padded.push_back(nullptr);
        return first;
    }

    const OwnedItems& haveItem;
    Random& random;
    const ItemData* upgrade;
    Items skills;
    Items weapons;
    bool weaponGiven = false;
};

}  // namespace

Offer RandomItemTarnwell(const OwnedItems& haveItem, float luck, int itemCount, Random& random) {
    const int count = itemCount == 0 ? RollCardCount(luck, random) : itemCount;
    Deck deck(haveItem, random);
    Offer offer;
    for (int card = 0; card < count; ++card) {
        const bool lucky = RollLuck(luck, random);
        const bool isUpgrade = card == 0 && count == maxOfferCards;
        // Each card goes in front, so the upgrade, dealt first, ends up last. It gets a second
        // roll if the first fails: at a luck of 0.5, three in four are lucky.
        offer.insert(offer.begin(), isUpgrade ? deck.DealUpgrade(lucky || RollLuck(luck, random)) : deck.Deal(lucky));
    }
    return offer;
}

const ItemData* UIHelper::GetHaveWeaponUp(const OwnedItems& haveItem, Random& random) {
    Items roots = GameData().GetAllRootWeaponItemData();
    std::erase_if(roots, [&](const ItemData* root) {
        const ItemData* held = HeldLevel(haveItem, *root);
        return !held || !held->nextItem;
    });
    return RandomWeaponAndSkill(roots, random);
}

Items UIHelper::GetTwoWeapon(const OwnedItems& haveItem, const ItemData* exceptWeapon, Random& random) {
    Items pool = Offerable(GameData().GetAllRootWeaponItemData(), haveItem);
    std::erase(pool, exceptWeapon);
    return DrawCandidates(std::move(pool), weaponCandidates, SlotsTaken(haveItem, true), haveItem, random);
}

Items UIHelper::GetRamdomThreeSkillData(const OwnedItems& haveItem, Random& random) {
    return DrawCandidates(Offerable(GameData().GetAllRootSkillItemData(), haveItem), skillCandidates,
                          SlotsTaken(haveItem, false), haveItem, random);
}

int UIHelper::RandomWeaponAndSkillChest(const OwnedItems& haveItem, Random& random) {
    Items raisable;
    for (const OwnedItem& owned : haveItem) {
        if (!owned.item->isHiddenItem && owned.item->nextItem) raisable.push_back(owned.item->GetRootItem());
    }
    const ItemData* root = RandomWeaponAndSkill(raisable, random);
    return root ? root->ID() : 0;
}

const ItemData* UIHelper::RandomWeaponAndSkill(const Items& allRootItems, Random& random) {
    return allRootItems.empty() ? nullptr : allRootItems[random.NextInt(static_cast<int>(allRootItems.size()))];
}

Items UIHelper::GetCanRamdomItemData(const OwnedItems& haveItem) {
    return Offerable(GameData().GetAllRootItemDataClone(), haveItem);
}

const ItemData* UIHelper::RandomNewSkillOrWeaponChest(const OwnedItems& haveItem, Random& random) {
    const bool roomForSkill = SlotsTaken(haveItem, false) < itemSlots;
    if (!roomForSkill && SlotsTaken(haveItem, true) >= itemSlots) return nullptr;
    // While a passive slot is free, only passive items are considered, so the result is null when
    // all of them are held.
    Items roots = roomForSkill ? GameData().GetAllRootSkillItemData() : GameData().GetAllRootWeaponItemData();
    std::erase_if(roots, [&](const ItemData* root) { return HeldLevel(haveItem, *root); });
    return RandomWeaponAndSkill(roots, random);
}

Offer RandomItem(const OwnedItems& haveItem, float luck, Random& random) {
    const int count = RollCardCount(luck, random);
    Items pool = UIHelper::GetCanRamdomItemData(haveItem);
    Offer offer;
    while (std::ssize(offer) < count && !pool.empty()) offer.push_back(CardFor(*Draw(pool, random), haveItem));
    return offer;
}

Offer RandomItemAfrica(const OwnedItems& haveItem, float luck, Random& random) {
    Deck deck(haveItem, random);
    // Dealt first, it is moved to the end by the three cards inserted before it.
    Offer offer{deck.DealUpgrade(RollLuck(luck, random))};
    while (offer.size() < maxOfferCards) offer.insert(offer.begin(), deck.Deal(false));
    return offer;
}

Offer GetBattleItem(const OwnedItems& haveItem, Random& random) {
    const Items& roots = GameData().GetAllRootItemData();
    Offer offer;
    // Nothing is taken out of `roots`, so a single item is enough for three cards. An empty list
    // has to stop the loop, as the picker returns null for it.
    while (offer.size() < usualOfferCards && !roots.empty()) {
        OfferCard card = CardFor(*UIHelper::RandomWeaponAndSkill(roots, random), haveItem);
        // If the level to give is the one already held, the card replaces nothing.
        if (card.replace == card.item) card.replace = nullptr;
        offer.push_back(card);
    }
    return offer;
}

}  // namespace Ember::Game::UINS
