#pragma once

#include "engine/ui/Node.h"

namespace Ember::Game::UINS {

/// The content of a page that starts a run: the map's picture, with a line of text on it, in all the height that
/// the list and the button below it leave.
Node MapPage(Node picture, Node caption, Node list, float listHeight, Node startButton);

}  // namespace Ember::Game::UINS
