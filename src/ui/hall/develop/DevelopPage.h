#pragma once

#include "engine/ui/Node.h"

namespace Ember::Game::UINS {

class RoleDevelopPanel;

/// A part of the role development screen.
class DevelopView : public View {
protected:
    RoleDevelopPanel& Screen() const;
};

/// What an equipment or skill widget is there for.
enum class CellUse {
    Listed,  ///< In a page's list, where a press selects it.
    Slot,    ///< On the summary, where a press opens its page.
    Detail,  ///< The picture of what is selected.
};

/// What the screen's layouts agree on. The page stands on the screen's foot; the summary has all the room above.
namespace DevelopPage {
inline constexpr float width = 944;
inline constexpr float height = 940;
inline constexpr float bottom = 190;
inline constexpr float plateTop = bottom + height + 44;
/// Of the equipment and skill pages, whose details the lock banner covers.
inline constexpr float detailsHeight = 540;
inline constexpr float cellPitch = 178;

/// A list in a well that takes the rest of the page below details of that height.
Node ListBelow(float details, Node list);
}  // namespace DevelopPage

}  // namespace Ember::Game::UINS
