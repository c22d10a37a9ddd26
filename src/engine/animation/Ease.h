#pragma once

namespace Ember {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack, OutElastic, OutBounce };

/// Maps progress from 0 to 1 onto the curve, which starts at 0, ends at 1, and may overshoot in between.
float Evaluate(Ease ease, float progress);

}  // namespace Ember
