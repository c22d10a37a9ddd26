#pragma once

namespace Ember::GameExtension {

/// Ends the run in the default world: destroys all that carries `GameCleanTag` and all that the weapons have in
/// flight, and forgets the hero's items. Not for use inside a query's loop.
void CleanUpGames();

}  // namespace Ember::GameExtension
