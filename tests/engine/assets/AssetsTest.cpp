/*
 * Checks templates, asset addresses and scenes through the engine's asynchronous loading. The
 * tests define their data as inline JSON or a registered builder, start a request, and let
 * RunFrames carry it forward before they read the result. A failed request shows up twice, on its
 * handle and among the faults that TakeFaults returns.
 */
#include <gmock/gmock.h>

#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Copies its span on waking, so a test can tell whether the settings arrived before Awake.
struct Wings : Component {
    void Load(const DataNode& settings) override {
        settings.Read("span", span);
        settings.Read("beats", beats);
    }
    void Awake() override { spanAtAwake = span; }

    float span = 0;
    float spanAtAwake = 0;
    uint8_t beats = 0;
};

struct AssetsTest : EngineTest {
    AssetsTest() {
        ObjectTemplate::RegisterComponents<Wings>();
        ObjectTemplate::Define("flyer", R"({"scale": 2, "components": {"Wings": {"span": 1, "beats": 3}}})");
    }
};

TEST_F(AssetsTest, AnInstanceInheritsIsSetUpBeforeItWakesAndGoesWithItsHandle) {
    ObjectTemplate::Define("bat", R"({"extends": "flyer", "components": {"Wings": {"span": 4}},
                                      "children": {"Pup": {"extends": "flyer", "position": [1, 0, 0]}}})");
    auto handle = Assets::InstantiateAsync("bat");
    EXPECT_FALSE(handle.IsDone());
    RunFrames();

    const Handle<SceneObject> bat = *handle.Result();
    // The span of 4 replaces the inherited 1, while beats keeps flyer's 3 because bat does not
    // mention it.
    EXPECT_EQ(bat->Get<Wings>()->spanAtAwake, 4);
    EXPECT_EQ(bat->Get<Wings>()->beats, 3);
    // Pup stands at 1 inside bat, which inherits a scale of 2, so its world position is 2.
    EXPECT_EQ(bat->Find("Pup")->Position(), Vec3(2, 0, 0));

    handle.Release();
    RunFrames();
    EXPECT_FALSE(bat);
}

TEST_F(AssetsTest, ABadTemplateFailsItsHandleNamingTheFileAndTheField) {
    // The expected messages spell the path of keys down to the fault. A beats of 300 does not fit
    // uint8_t, whose largest value is 255.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": {"Wings": {"span": "wide"}}})", "bad: components.Wings.span: expected a number"},
        {R"({"components": {"Wings": {"beats": 300}}})", "bad: components.Wings.beats: the number is out of range"},
        {R"({"extends": "flyer", "components": {"Wings": {"spam": 1}}})", "bad: components.Wings.spam: unknown field"},
        {R"({"children": {"Tail": {"components": {"Fins": {}}}}})", "children.Tail.components.Fins: there is no such"},
        {R"({"position": [1, 2]})", "bad: position: expected 3 numbers"},
    };
    for (const auto& [json, message] : cases) {
        ObjectTemplate::Define("bad", json);
        const auto handle = Assets::InstantiateAsync("bad");
        RunFrames();
        EXPECT_TRUE(handle.HasFailed()) << json;
        EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(AssetsTest, AnAddressNeverLeavesTheAssetsFolder) {
    // The second address enters a and then climbs two levels, which ends one above the folder.
    for (const char* address : {"../secret", "a/../../b", "/etc/passwd", ""}) {
        EXPECT_THROW(Assets::Resolve(address), DataError) << address;
    }
    const auto missing = Assets::LoadAsync<ObjectTemplate>("no/such");
    RunFrames();
    EXPECT_THAT(missing.Error(), HasSubstr("no/such.json: cannot be read"));
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(AssetsTest, ASceneWakesOnlyWhenActivatedAndSparesWhatIsPersistent) {
    const Handle<SceneObject> old = SceneObject::Create("old");
    const Handle<SceneObject> kept = SceneObject::Create("kept");
    kept->DontDestroyOnLoad();
    Handle<Wings> wings;
    // Captures wings by reference, so the handle is filled once the load runs this builder.
    Scenes::Register("cave", [&](SceneObject& root) { wings = root.CreateChild("bat").Add<Wings>(); });

    const auto loading = Scenes::LoadInactiveAsync("cave");
    RunFrames(3);
    EXPECT_FALSE(wings->IsRunning());
    // Loading alone leaves the current objects standing; old goes when cave is activated.
    EXPECT_TRUE(old);

    loading.Result()->ActivateAsync();
    RunFrames();
    EXPECT_TRUE(wings->IsRunning());
    EXPECT_EQ(Scenes::ActiveAddress(), "cave");
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace Ember
