#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Random.h"

namespace Ember::Game::UINS {

/// The gift edition's wheel, which pays multiples of a run's gold. Each of its prizes can be won once.
class GoldWheel {
public:
    static constexpr std::array MultipleReward{3, 4, 5, 6, 7, 8, 9, 10};
    static constexpr std::array weight{15000, 12000, 10000, 5000, 2000, 80, 40, 10};

    explicit GoldWheel(int runGold);

    /// Prizes go by their index in the tables above.
    int GoldOf(int prize) const;
    const std::vector<int>& PrizesLeft() const { return prizesLeft; }
    int SpinsLeft() const { return adDoubleNumber; }
    /// The run's gold and all that has been won.
    int AllGold() const { return getAllGold; }

    /// Draws a prize and pays it at once. Nothing, with nothing changed, when the prizes or the spins have run out.
    std::optional<int> Draw(bool costsSpin, Random& random = Random::Global());

private:
    int stake;
    int getAllGold;
    int adDoubleNumber = 3;
    std::vector<int> prizesLeft;
};

}  // namespace Ember::Game::UINS
