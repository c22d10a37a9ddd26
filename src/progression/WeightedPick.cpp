/*
 * Draws one number from the sum of the weights, then subtracts weight after weight until nothing
 * of it is left.
 */
#include "progression/WeightedPick.h"

#include <numeric>

namespace Ember::Game::UINS::UIHelper {

int GetRandomIndexLinear(std::span<const int> weights, Random& random) {
    int left = random.NextInt(std::reduce(weights.begin(), weights.end()));
    for (int index = 0; index < std::ssize(weights); ++index) {
        left -= weights[index];
        if (left <= 0) return index;
    }
    return -1;
}

}  // namespace Ember::Game::UINS::UIHelper
