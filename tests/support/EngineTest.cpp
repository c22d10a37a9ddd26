/*
 * Steps the engine by a fixed frame time and keeps what it logs. Each line goes into one list, and
 * faults go into a second one as well, which TakeFaults empties and the destructor turns into test
 * failures.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/FrameLoop.h"
#include "engine/platform/Paths.h"

namespace Ember {

EngineTest::EngineTest() {
    Paths::SetPlayerFolder(playerFolder.Path());
    Log::SetObserver([this](Log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level == Log::Level::Fault) faults.emplace_back(line);
    });
}

EngineTest::~EngineTest() {
    // The observer must still listen here, so that faults logged while the engine shuts down count
    // too.
    ResetEngine();
    Log::SetObserver(nullptr);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame(frameSeconds);
}

void EngineTest::RunSeconds(float seconds) {
    // Rounded, because the float quotient may fall just short of a whole number and a plain cast
    // would then lose a frame.
    RunFrames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

std::vector<std::string> EngineTest::TakeFaults() {
    return std::exchange(faults, {});
}

bool EngineTest::WasLogged(std::string_view fragment) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(fragment) != line.npos; });
}

}  // namespace Ember
