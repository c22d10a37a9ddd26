#pragma once

#include "engine/scene/SceneObject.h"

namespace Ember {

/// The splash and the launch, and the objects that then live for the whole process.
void BuildStartScene(SceneObject& root);

}  // namespace Ember
