#pragma once

#include <cstdint>

namespace Ember {

/// An IEEE 754 binary16 number, for storage. Narrowing rounds to nearest and overflows to infinity.
class Half {
public:
    Half() = default;
    explicit Half(float value);
    operator float() const;

private:
    uint16_t bits = 0;
};

}  // namespace Ember
