#include "app/TemplateComponents.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/ecs/Conversion.h"

namespace Ember {

void RegisterTemplateComponents() {
    // Conversion
    ObjectTemplate::RegisterComponents<ConvertToEntity, CopyTransformToEntity, StopConvertToEntity, SubScene>();

    // Drawing and sound
    ObjectTemplate::RegisterComponents<AudioSource>();

    // Weapons

    // The run and the hero

    // Enemies

    // Pick-ups and the hero's weapons

    // Presentation
}

}  // namespace Ember
