#pragma once

/// A run's coins and bonuses as plain numbers, apart from any entity. The battle keeps its own in `PlayerRuntimeData`.
namespace Ember::GameplayData {

inline float Coins = 0;
inline int MaxHp = 0, Defence = 0, BulletAmountExtra = 0, Reborn = 0, Reselect = 0, Skip = 0;
inline float Recovery = 0, MoveSpeed = 0;
inline float PowerExtra = 0, RangeExtra = 0, SpeedExtra = 0, DurationExtra = 0, CoolingExtra = 0;
inline float LuckyExtra = 0, GrowthExtra = 0, GreedExtra = 0, CurseExtra = 0, MagnetExtra = 0;

inline float GetActualCoins(int coins) {
    return (GreedExtra + 1) * static_cast<float>(coins);
}
inline void GainCoins(int coins) {
    Coins += GetActualCoins(coins);
}

}  // namespace Ember::GameplayData
