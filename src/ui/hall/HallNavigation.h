#pragma once

#include "core/panels/UIControlor.h"
#include "ui/hall/HallPanel.h"
#include "ui/hall/MainPanel.h"

// Getting about in the hall scene, which must be the active one.

namespace Ember::Game::UINS {

/// The hall's panel of that class, shown or not.
template <class T>
T& PanelOfHall() {
    T* panel = UIControlor::Instance->GetUI<T>();
    Require(panel, "the hall scene lists the panel");
    return *panel;
}

inline HallPanel& Hall() {
    return PanelOfHall<HallPanel>();
}

inline MainPanel& HallFrame() {
    return PanelOfHall<MainPanel>();
}

/// Opens a pop-up over whatever is shown.
template <class T>
T& OpenOver() {
    T& panel = PanelOfHall<T>();
    static_cast<UIBase&>(panel).Open(ShowType::None, false);
    return panel;
}

/// Opens a page in the home screen's place, over the blurred background.
template <class T>
T& LeaveFor() {
    Hall().Close();
    HallFrame().SetBgSp(false);
    return OpenOver<T>();
}

/// What a page does as it closes.
inline void ReturnToHall() {
    OpenOver<HallPanel>();
    HallFrame().SetBgSp(true);
}

}  // namespace Ember::Game::UINS
