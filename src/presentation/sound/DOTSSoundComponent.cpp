/*
 * Reads a sound group's name from a template, resolves it to a key and puts that key on the entity
 * for the sound systems to find.
 */
#include "presentation/sound/DOTSSoundComponent.h"

#include "engine/assets/DataNode.h"
#include "engine/audio/AudioManager.h"

namespace Ember {

void DOTSSoundComponent::Load(const DataNode& settings) {
    const DataNode group = settings["group"];
    key = GameExtension::GetGroupNameKey(group.As<std::string>());
    // Before the sounds are ready a missing key passes without complaint and stays `noSoundKey`.
    if (key == noSoundKey && AudioManager::SoundsReady()) group.Fail("there is no such sound group");
    settings.Read("playWhenEnabled", playWhenEnabled);
}

void DOTSSoundComponent::Convert(Entity entity, World& world, Conversion&) {
    world.Add(entity, DOTSSoundSourceData{key});
    if (!playWhenEnabled) world.Add<DOTSSoundSourceEnableIgnoreTag>(entity);
}

}  // namespace Ember
