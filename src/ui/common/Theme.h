#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/publishing/BehaviourTrack.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "ui/common/Palette.h"

/// The parts that every layout is made of. A `key` names a text of the string tables, which follows the language;
/// an empty key leaves the label for code to fill. Sizes in the comments hold until a layout gives others.
namespace Ember::Theme {

// Frames: the outermost node of a panel. Each fills the screen and has the standard clips of every show type.

/// A plate in the middle of a dimmed screen. `content` is laid out clear of its rim and its title.
Node PopUp(Node title, Vec2 size, std::vector<Node> content);
/// The same with a close button on its corner.
Node PopUp(Node title, Vec2 size, Field<Handle<Button>> closeButton, std::vector<Node> content);
/// A question with two answers side by side beneath its text: `text` and the two buttons are placed, not styled.
Node Question(Node title, Vec2 size, Node text, Node leftAnswer, Node rightAnswer);
/// A page of the hall, whose background and currency bar stay in sight. `content` has all below the title:
/// at least 1000 by 1600.
Node Page(Node title, Field<Handle<Button>> backButton, std::vector<Node> content);
/// `content` over the whole of a dimmed screen.
Node Overlay(std::vector<Node> content, float dim = 0.8f);
/// Only the clips, for a frame of one's own; add it after the children. They move the child named "Window", or else
/// the whole panel, and fade the one named "Scrim".
Node::Step PanelClips();
/// Dims the screen and stops touches.
Node Scrim(float dim = 0.7f);
/// A picture that covers its parent, keeping its shape.
Node Backdrop(std::string_view address);

// Text. For a literal text, or one that code writes, use `Text("", Style::label)`.

Node Caption(std::string key, const TextStyle& style = Style::label);
/// A ribbon, 640 by 140.
Node Title(std::string key = "");
/// A line with a rule to either side that heads a section. Stretches across; 70 high.
Node SectionHeading(std::string key);
/// A red tag, 112 by 60, such as "NEW". It sits on its parent's top right corner.
Node Badge(std::string key = "");

// Surfaces

Node Plate();
/// A well sunk into a plate, for lists and descriptions.
Node Inset();
Node Card();
Node GoldCard();
/// Stretches across.
Node Divider();
/// The frame of an item: "ui/slot", or that with _teal (weapons), _rose (skills), _gold or _tier1 to _tier4.
Node Slot(float size = 160, std::string_view frame = "ui/slot");
/// The picture in a slot, of whatever size.
Node SlotIcon(std::string_view address = "");
/// Corners around its parent that mark it as chosen. Hidden.
Node SelectFrame();
/// On its parent's top right corner. Hidden.
Node RedDot();
/// Turning rays, for behind a prize.
Node Rays(float size, Color color = Palette::gold);
Node Glow(float size, Color color = Palette::gold);
/// Copies of an icon that leap from one point and fall, over and over, up to `reach` to either side and upward.
Node Fountain(std::string_view icon, int count, Vec2 reach);

/// A track, 600 by 48: `Bar().Children({BarFill(Palette::sky).Bind(FIELD(expImg)), BarText().Bind(FIELD(expTxt))})`.
Node Bar();
Node BarFill(Color color, float amount = 0);
Node BarText();
/// An icon with a number to its right, 220 by 64.
Node Amount(std::string_view icon, const TextStyle& style = Style::label);

// Controls. One node can be bound to several fields: its button, its face and its label.

/// 400 by 128, with an icon before the text if one is given.
Node TextButton(std::string key, std::string_view face, std::string_view icon = "");
Node GoldButton(std::string key = "");
Node TealButton(std::string key = "");
Node PlumButton(std::string key = "");
/// A currency's icon and a label for the price.
Node PriceButton(std::string_view currencyIcon, std::string_view face = Face::gold);
/// A square with an icon.
Node IconButton(std::string_view icon, float size = 120);
/// A square with an icon over a caption.
Node TileButton(std::string_view icon, std::string key, float size = 180);
Node CloseButton();
/// An invisible button over its whole parent.
Node TapArea();
/// A button with an `AdvertButton`.
Node AdButton(std::string key, BehaviourTrack track, std::string_view face = Face::teal);
/// The same in battle, where clicks are reported. Once adverts are removed its mark says so, and it wiggles in the
/// animator state `shakeState`, if one is named.
Node BattleAdButton(std::string key, BehaviourTrack track, std::string clickEvent, const std::string& shakeState = "");
/// A pill, 280 by 72, with a currency's icon and a label.
Node CurrencyChip(std::string_view icon, bool withPlus = false);
/// A button, 300 by 104, that stands on a plate's top edge. See `ShowSelected`.
Node Tab(std::string key);
/// A button, 152 by 76. See `ShowSwitched`.
Node Switch();
/// A `Slider`, 480 by 48.
Node VolumeSlider();
/// For a `List` or a `Scroller`, as its child.
Node ScrollThumb();

// Changing looks from code

void ShowSelected(Handle<Button> tab, bool selected);
void ShowSwitched(Handle<Button> toggle, bool on);
/// Drains the colour from every picture on and below the widget, or gives it back.
void ShowGreyed(SceneObject& widget, bool greyed);
/// Sets `interactable`, and greys a button that is not.
void SetUsable(Handle<Button> button, bool usable);

/// Motions for `Play`, `Clip` and `AutoClip`.
namespace Motion {
/// A quick swell, for what has just changed.
Tween Punch(TweenTarget target = "");
/// Grows out of nothing.
Tween PopIn(TweenTarget target = "", float delay = 0);
/// Fades in as it rises into place.
Tween RiseIn(const TweenTarget& target = "", float delay = 0);
/// A shake of the head.
Tween Refuse(TweenTarget target = "");

// These loop.

Tween Pulse(TweenTarget target = "");
Tween Wiggle(TweenTarget target = "");
Tween Bob(TweenTarget target = "", float height = 14);
Tween Blink(TweenTarget target = "");
Tween Spin(TweenTarget target = "", float secondsPerTurn = 12);
}  // namespace Motion

}  // namespace Ember::Theme
