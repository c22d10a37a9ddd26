#pragma once

namespace Ember {

class SceneObject;

/// Builds the battle scene below `root`. The run itself waits for `GameplayManager::StartGame`.
void BuildBattleScene(SceneObject& root);
/// Only the part of it that plays without an interface.
void BuildBattleField(SceneObject& root);

}  // namespace Ember
