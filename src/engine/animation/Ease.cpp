/*
 * Turns linear progress into eased progress by choosing the GLM easing function that belongs to
 * the curve.
 */
#include "engine/animation/Ease.h"

#include <glm/gtc/constants.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Ember {

float Evaluate(Ease ease, float progress) {
    // Settled before the curve is consulted: GLM's easing functions are defined only from 0 to 1,
    // and both ends come out as exactly 0 and 1, free of rounding.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::InQuad: return glm::quadraticEaseIn(progress);
        case Ease::OutQuad: return glm::quadraticEaseOut(progress);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(progress);
        case Ease::OutCubic: return glm::cubicEaseOut(progress);
        case Ease::InOutSine: return glm::sineEaseInOut(progress);
        case Ease::InBack: return glm::backEaseIn(progress);
        case Ease::OutBack: return glm::backEaseOut(progress);
        case Ease::OutElastic: return glm::elasticEaseOut(progress);
        case Ease::OutBounce: return glm::bounceEaseOut(progress);
    }
    return progress;
}

}  // namespace Ember
