#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"

namespace Ember {

/// Each program defines it: reads the input as the game would, and uses what it read.
/// An exception that leaves it is a finding, and so is a logged fault.
void Fuzz(std::string_view input);

}  // namespace Ember

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Ember;
    Log::SetConsoleLevel(Log::Level::Fault);
    Log::SetObserver([](Log::Level level, std::string_view) {
        if (level == Log::Level::Fault) std::terminate();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Ember::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
