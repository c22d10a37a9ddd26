#pragma once

#include <vector>

#include "progression/OwnedItems.h"

namespace Ember {

/// What the run asks of the interface drawn over it. A run does without one.
class IBattleDisplay {
public:
    /// The display made last, for as long as it exists; else null.
    static IBattleDisplay* Current() { return current; }

    IBattleDisplay(const IBattleDisplay&) = delete;
    IBattleDisplay& operator=(const IBattleDisplay&) = delete;

    /// The battle scene has started, and `GameplayManager::StartGame` may be called from now on.
    virtual void StartGame() = 0;
    /// The items that the player chose to begin with. Null entries are passed over.
    virtual std::vector<const Game::ItemData*> StartingItems() const = 0;
    /// The hero has gained an item.
    virtual void RefreshTopbuff(const OwnedItems& items) = 0;
    /// `TemporaryValue::ActiveItemDatas` is final for this run.
    virtual void SetSkill() = 0;
    virtual bool IsSettlementShown() const = 0;

protected:
    IBattleDisplay() { current = this; }
    ~IBattleDisplay() {
        if (current == this) current = nullptr;
    }

private:
    static inline IBattleDisplay* current = nullptr;
};

}  // namespace Ember
