#pragma once

namespace Ember {

class SceneObject;

/// Builds the hall below `root`: its frame, its home screen and every panel that those lead to.
void BuildHallScene(SceneObject& root);

}  // namespace Ember
