/*
 * Turns a broken precondition into an exception that quotes the expectation.
 */
#include "engine/base/Require.h"

#include <string>

namespace Ember {

void FailPrecondition(std::string_view expectation) {
    throw PreconditionError("precondition failed: " + std::string(expectation));
}

}  // namespace Ember
