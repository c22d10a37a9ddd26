/*
 * Takes modifiers back out of a sum, and prints and reads them.
 */
#include "core/data/BuffValue.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/assets/DataNode.h"

namespace Ember {

void BuffValue::RemoveBuff(const BuffValue& buff) {
    constexpr float smallestDivisor = 0.001f;
    add -= buff.add;
    extra -= buff.extra;
    // Only the part beyond 1 was added: 1.3 less a 1.1 buff leaves 1.2.
    multiply -= buff.multiply - 1;
    // Compounded factors are undone by division, which a near-zero one would blow up.
    if (std::abs(buff.increase) > smallestDivisor) increase /= buff.increase;
}

std::string BuffValue::ToString() const {
    return fmt::format("add={};extra={};multiply={};increase={}", add, extra, multiply, increase);
}

void ReadValue(const DataNode& node, BuffValue& buff) {
    node.Read("add", buff.add);
    node.Read("extra", buff.extra);
    node.Read("multiply", buff.multiply);
    node.Read("increase", buff.increase);
}

}  // namespace Ember
