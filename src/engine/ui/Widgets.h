#pragma once

#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

/// The nodes of the engine's widgets. Those that take a node first add to that same widget and return it.
namespace Ember {

// Pictures

/// An image at its sprite's own size. An empty address leaves the sprite to be set later.
Node Picture(std::string_view address);
/// A picture that keeps its shape within a square.
Node Icon(std::string_view address, float size);
Node Solid(Color color);
/// A picture that `Image::fillAmount` uncovers.
Node Filled(std::string_view address, Image::Fill fill = Image::Fill::Horizontal, float amount = 1);

// Grouping

/// With a `CanvasGroup`.
Node Faded(Node node, float alpha = 1);
Node Masked(Node node);
/// With a `SortOverride`.
Node Lifted(Node node, int order);

// Layout. A row, column or grid hugs its children along each axis on which it is given no size.

Node Row(float gap, Vec2 alignment = Alignment::centre);
Node Column(float gap, Vec2 alignment = Alignment::top);
Node Grid(int columns, Vec2 cellSize, Vec2 gap = Vec2(0), Vec2 alignment = Alignment::top);
/// Keeps that much free at the sides, and at the top and bottom, of a row, column or grid.
Node Padded(Node group, float x, float y);
/// A child that its row, column or grid leaves where it is.
Node Unmanaged(Node node);
/// As large as its own graphic wants to be.
Node Fitted(Node node);
/// As high as its own graphic needs at its width.
Node FittedHeight(Node node);

// Controls

/// A `Button` over the node's rectangle; the first image on or below it is the button's face.
Node Clickable(Node node);
/// A `Slider` as large as `track`. `fill` is an image, placed as at full value.
Node SliderBar(Node track, Node fill, Node knob);
/// An `InputField` as large as `background`.
Node TextField(Node background, Node label);
/// A `Joystick` that fills its parent. Place `base` where it rests.
Node Stick(Node base, Node knob);

// Scrolling

/// A `ScrollView`. `content` is stretched across it, and is as long as it says or as its children make it.
Node Scroller(Node content, Direction direction = Vertical);
/// A `ListView`.
Node List(Node cell, float cellSize, Direction direction = Vertical, float padding = 0);
/// A `Scrollbar` along the right or bottom edge. Make it a child of a `Scroller` or a `List`.
Node ScrollTrack(Node thumb, float thickness = 12);

}  // namespace Ember
