#pragma once

#include "ui/common/Theme.h"

namespace Ember::Game::UINS {

/// The player's gold and diamonds, in the screen's top right corner.
inline Node CurrencyBar(Field<Handle<Button>> goldButton, Field<Handle<Label>> goldText,
                        Field<Handle<Button>> diamondButton, Field<Handle<Label>> diamondText) {
    return Row(40).TopRight(32, 44).Children({
        Clickable(Theme::CurrencyChip("icons/coin", true)).Width(310).Bind(goldButton).Bind(goldText),
        Clickable(Theme::CurrencyChip("icons/diamond", true)).Bind(diamondButton).Bind(diamondText),
    });
}

}  // namespace Ember::Game::UINS
