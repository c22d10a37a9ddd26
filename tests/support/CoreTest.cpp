/*
 * Gives tests of the game's core a known start: a new player's save, the English texts and a
 * publishing service that writes uploads and events into the fixture's own lists. Design data are
 * optional. A test that needs them calls one of the two Use functions, which share one installing
 * helper and give the data system another collection. The destructor takes the save and the texts
 * away again, so that the next test does not inherit them.
 */
#include "support/CoreTest.h"

#include "core/data/reading/DesignEnvironment.h"
#include "core/publishing/AdAndPurchase.h"
#include "engine/FrameLoop.h"
#include "engine/platform/publishing/PublishingService.h"
#include "localization/Strings.h"

namespace Ember {

using namespace Game;
using namespace Game::SaveNS;

namespace {

struct WithoutPictures : DesignEnvironment {
    const Sprite* Picture(const DataNode& /*address*/) override { return nullptr; }
};

// Uses the world and data system that are already there, so a fixture that made the default world
// itself, as HeroTest does, keeps a valid reference to it.
GameDataSystem& InstallDataSystem() {
    World& world = World::Default() ? *World::Default() : World::CreateDefault();
    if (!GameDataSystem::Find()) world.Install<GameDataSystem>();
    return GameData();
}

}  // namespace

class CoreTest::RecordingService final : public PublishingService {
public:
    explicit RecordingService(CoreTest& test) : test(test) {}

    // Answers before it returns, with the latest upload or, when there is none, an empty document.
    // The validity check is not consulted.
    void Download(DocumentCheck /*isValid*/, std::function<void(std::string_view)> done) override {
        done(test.uploads.empty() ? "" : test.uploads.back());
    }
    void Upload(std::string document) override { test.uploads.push_back(std::move(document)); }
    void Flush() override {}
    void EndFrame() override {}
    void ShowRewardedAdvert(std::function<void()> watched) override {
        if (watched) watched();
    }
    void Track(std::string_view event, const Parameters& parameters) override {
        std::string& line = test.events.emplace_back(event);
        // Several parameters follow one another on the line, as in "name a=1 b=2".
        for (const auto& [name, value] : parameters) line += ' ' + name + '=' + value;
    }
    void ShowExitDialog() override {}
    bool OpenWebPage(const std::string& /*address*/) override { return false; }

private:
    CoreTest& test;
};

CoreTest::CoreTest() {
    Publishing::SetService(std::make_unique<RecordingService>(*this));
    SaveManager::Instance().SetPlayerData(SaveData::NewPlayer());
    Strings::Load(Strings::localizationPath, "en");
}

CoreTest::~CoreTest() {
    ResetEngine();  // While the save and the notes, which dying objects may use, are still there.
    SaveManager::Instance().SetPlayerData(std::nullopt);
    SaveManager::DimondChangeDirty = false;
    AdAndPurchase::isLoadGame.reset();
    Strings::ClearStatic();
}

GameDataSystem& CoreTest::UseShippedDesign() {
    InstallDataSystem().SetCollection(GameDataCollection::Load(GameDataCollection::address));
    return GameData();
}

GameDataSystem& CoreTest::UseDesign(std::string_view json) {
    const DataNode file = DataNode::Parse(json, "design.json");
    WithoutPictures environment;
    InstallDataSystem().SetCollection(ReadDesignData({&file, 1}, environment));
    return GameData();
}

}  // namespace Ember
