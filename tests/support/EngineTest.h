#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "support/TemporaryFolder.h"

namespace Ember {

/// A fresh engine without a window, with an empty player folder. A fault that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float frameSeconds = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds);

    /// The faults logged so far, which are then no longer held against the test.
    std::vector<std::string> TakeFaults();
    bool WasLogged(std::string_view fragment) const;

    TemporaryFolder playerFolder;

private:
    std::vector<std::string> lines;
    std::vector<std::string> faults;
};

}  // namespace Ember
