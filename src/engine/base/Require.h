#pragma once

#include <stdexcept>
#include <string_view>

namespace Ember {

/// A broken precondition: a fault in the calling code, never in a player's input or files.
class PreconditionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void FailPrecondition(std::string_view expectation);

/// The engine's assertion. It is on in every build and throws, so the frame survives it and a test does not.
inline void Require(bool condition, std::string_view expectation) {
    if (!condition) [[unlikely]] {
        FailPrecondition(expectation);
    }
}

}  // namespace Ember
