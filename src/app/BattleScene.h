#pragma once

namespace Ember {

class SceneObject;

/// Builds the battle scene below `root`. The run itself waits for `GameplayManager::StartGame`.
void BuildBattleScene(SceneObject& root);

}  // namespace Ember
