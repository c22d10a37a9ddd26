/*
 * Gathers the waiting sound commands into one entry for each key, destroys the commands, then
 * plays the entries by group name. Only key and pitch are kept, so the place of a request has no
 * effect.
 */
#include "presentation/sound/DOTSSoundPlaySystem.h"

#include "engine/audio/AudioManager.h"
#include "engine/render/world/Camera.h"

namespace Ember {
namespace {

/// A pitch no higher than this asks for the group's own.
constexpr float noPitch = 0.001f;

Vec3 ListenerPoint() {
    const Camera* camera = Camera::Main();
    return camera ? Vec3(Vec2(camera->Position()), 0) : Vec3(0);
}

}  // namespace

void DOTSSoundPlaySystem::OnUpdate() {
    // Leaving before the commands are destroyed is what keeps them for a later frame.
    if (!AudioManager::SoundsReady()) return;

    distinct.clear();
    commands.ForEach([this](const DOTSSoundPlayCommand& command) {
        // The first request for a key sets its pitch; later ones are dropped with theirs.
        if (std::ranges::find(distinct, command.soundDataIndex, &TempPass::key) != distinct.end()) return;
        distinct.push_back({command.soundDataIndex, command.overridePitch});
    });
    commands.DestroyAll();

    const auto& names = GameExtension::GetNonOrderedGroupNames();
    for (const auto [key, pitch] : distinct) {
        if (key >= names.size()) continue;
        AudioManager::PlaySoundAt(names[key], ListenerPoint(), 1,
                                  pitch > noPitch ? std::optional(pitch) : std::nullopt);
    }
}

}  // namespace Ember
