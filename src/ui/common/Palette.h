#pragma once

#include "engine/math/Color.h"
#include "engine/text/TextStyle.h"

namespace Ember::Theme {

namespace Palette {
inline constexpr Color ink = Color::Hex(0x241A2E);  ///< Every outline.
inline constexpr Color night = Color::Hex(0x140E1E);
inline constexpr Color plum = Color::Hex(0x45355F);
inline constexpr Color cream = Color::Hex(0xFFF6E0);
inline constexpr Color lilac = Color::Hex(0xE4DAF7);  ///< Running text.
inline constexpr Color muted = Color::Hex(0xA99BC8);
inline constexpr Color gold = Color::Hex(0xFFD95A);
inline constexpr Color amber = Color::Hex(0xF9A826);
inline constexpr Color teal = Color::Hex(0x4FD8C2);  ///< Weapons.
inline constexpr Color rose = Color::Hex(0xF278A2);  ///< Skills.
inline constexpr Color sky = Color::Hex(0x4FC8F2);   ///< Experience and diamonds.
inline constexpr Color green = Color::Hex(0x86E26A);
inline constexpr Color red = Color::Hex(0xFF6157);
}  // namespace Palette

/// All are centred, and shrink when their rectangle is too small. Only `body` and `note` wrap.
namespace Style {
/// Outlined cream: buttons, numbers, anything that lies over a picture.
inline constexpr TextStyle label{
    .size = 44, .color = Palette::cream, .outline = 0.11f, .outlineColor = Palette::ink, .minScale = 0.55f};
inline constexpr TextStyle small = label.Sized(32);
inline constexpr TextStyle title = label.Sized(60);
/// The name on a card or a row.
inline constexpr TextStyle heading = label.Sized(48).Colored(Palette::gold);
/// The one large line of a screen.
inline constexpr TextStyle banner{.size = 110,
                                  .color = Color::Hex(0xFFE878),
                                  .footColor = Palette::amber,
                                  .outline = 0.09f,
                                  .outlineColor = Palette::ink,
                                  .minScale = 0.5f};
/// Running text on a plate.
inline constexpr TextStyle body{
    .size = 40, .color = Palette::lilac, .weight = FontWeight::Regular, .wraps = true, .minScale = 0.65f};
inline constexpr TextStyle note = body.Sized(32).Colored(Palette::muted);
}  // namespace Style

/// Sprites of buttons.
namespace Face {
inline constexpr const char* gold = "ui/button_gold";  ///< The main action: one to a screen.
inline constexpr const char* teal = "ui/button_teal";
inline constexpr const char* rose = "ui/button_rose";
inline constexpr const char* plum = "ui/button_plum";
inline constexpr const char* grey = "ui/button_grey";
}  // namespace Face

}  // namespace Ember::Theme
