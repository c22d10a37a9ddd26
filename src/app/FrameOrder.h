#pragma once

namespace Ember {

class World;

/// Installs every system of the game, in the order of the frame.
void InstallSystems(World& world);

}  // namespace Ember
