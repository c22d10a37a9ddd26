#pragma once

/// Won runs fill it with diamonds, which the player gets only by breaking it when it is full.
namespace Ember::Game::UINS::PiggyBank {

inline constexpr int capacity = 600;
inline constexpr int diamondsPerWin = 100;

bool IsFull();
/// Pays `times` the capacity, whatever it held, and empties it. False, with nothing changed, unless it is full.
bool Break(int times);

}  // namespace Ember::Game::UINS::PiggyBank
