#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/GameDataSystem.h"
#include "core/save/SaveManager.h"
#include "support/EngineTest.h"

namespace Ember {

/// The engine with a new player's save and the English texts, and a publishing service that only takes notes:
/// its adverts are watched at once.
class CoreTest : public EngineTest {
protected:
    CoreTest();
    ~CoreTest() override;

    /// The design data that the game ships with. Makes the default world and the data system if they are missing.
    static Game::GameDataSystem& UseShippedDesign();
    /// The same with the records of one design file in place of the shipped ones. They have no pictures.
    static Game::GameDataSystem& UseDesign(std::string_view json);

    const std::vector<std::string>& Uploads() const { return uploads; }
    /// The analytics events, each as "name" or "name parameter=value".
    const std::vector<std::string>& Events() const { return events; }

private:
    class RecordingService;

    std::vector<std::string> uploads;
    std::vector<std::string> events;
};

}  // namespace Ember
