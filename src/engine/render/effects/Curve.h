#pragma once

#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/math/Random.h"

namespace Ember {

/// Numbers to draw one from. In data: [min, max], or one number.
struct Range {
    float min = 0;
    float max = min;

    float Draw(Random& random) const { return random.NextFloat(min, max); }
};

inline void ReadValue(const DataNode& node, Range& range) {
    const auto ends = node.As<Vec2>();
    range = {ends.x, ends.y};
}

/// A number or a colour that changes as t goes from 0 to 1, in straight lines between its keys.
/// In data: a list of evenly spaced values, or of [t, value] pairs in rising order.
template <class T>
struct Curve {
    struct Key {
        float t;
        T value;
    };

    T At(float t) const {
        if (t <= keys.front().t) return keys.front().value;
        const auto next = std::ranges::upper_bound(keys, t, {}, &Key::t);
        if (next == keys.end()) return keys.back().value;
        const Key& previous = *(next - 1);
        const float fraction = (t - previous.t) / (next->t - previous.t);
        if constexpr (std::is_same_v<T, Color>) {
            return Lerp(previous.value, next->value, fraction);
        } else {
            return std::lerp(previous.value, next->value, fraction);
        }
    }

    std::vector<Key> keys;  ///< At least one.
};

template <class T>
void ReadValue(const DataNode& node, Curve<T>& curve) {
    const auto items = node.Items();
    if (items.empty()) node.Fail("expected at least one key");
    const float spacing = 1 / static_cast<float>(std::max<size_t>(items.size() - 1, 1));
    curve.keys.clear();
    for (const DataNode& item : items) {
        if (!item.IsArray()) {
            curve.keys.push_back({spacing * static_cast<float>(curve.keys.size()), item.As<T>()});
            continue;
        }
        const auto pair = item.Items();
        if (pair.size() != 2) item.Fail("expected [t, value]");
        curve.keys.push_back({pair[0].As<float>(), pair[1].As<T>()});
    }
    if (!std::ranges::is_sorted(curve.keys, {}, &Curve<T>::Key::t)) node.Fail("the keys are out of order");
}

}  // namespace Ember
