#pragma once

namespace Ember::Game::UINS::UIHelper {

/// Gives the save the unlocks that its achievements, roles and endless levels owe it, and saves. It only ever adds.
/// The launch calls it once, when the design data are loaded.
void GameInitVerify();

}  // namespace Ember::Game::UINS::UIHelper
