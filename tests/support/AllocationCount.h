#pragma once

#include <cstddef>

namespace Ember {

/// How often this thread has called `new` so far.
size_t AllocationCount();

}  // namespace Ember
