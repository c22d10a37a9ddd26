#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/math/Math.h"

namespace Ember {

/// The keys that the game listens to. `W`, `A`, `S` and `D` stand for their places on the keyboard.
enum class Key { Back, Enter, Backspace, Left, Right, Up, Down, W, A, S, D };

/// What a finger or the mouse did, in screen pixels from the lower left corner.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel, Wheel };

    Kind kind;
    Vec2 pixel{0};
    int64_t id = 0;     ///< Tells fingers apart.
    float notches = 0;  ///< Of the wheel; positive is away from the player.
};

/// The player's input. Whatever is fed in shows from the next frame on, and stands still during a frame.
namespace Input {

// Feeding: for the window, or whatever plays in its place

void PointerDown(Vec2 pixel, int64_t id = 0);
void PointerMove(Vec2 pixel, int64_t id = 0);
void PointerUp(Vec2 pixel, int64_t id = 0);
void Wheel(Vec2 pixel, float notches);
/// A key that is down already counts as pressed again, which is how it repeats.
void KeyDown(Key key);
void KeyUp(Key key);
void TypeText(std::string_view utf8);
/// Holds the move action as the direction keys do, but at any angle and strength, until the next call.
void Steer(Vec2 direction);
/// Lets go of every key and pointer without a click, for when the window loses the focus.
void ReleaseAll();

// Reading

bool IsHeld(Key key);
bool WasPressed(Key key);
std::string_view TypedText();
std::span<const PointerEvent> PointerEvents();

/// The move action, at most 1 long: the on-screen joystick while it is pushed, else `Steering`.
Vec2 Move();
/// What the direction keys and `Steer` ask for, at most 1 long.
Vec2 Steering();
/// For the on-screen joystick. Takes effect at once.
void SetStick(Vec2 value);

/// Keeps the system's text entry open through the next frame. At other times it is shut, so that an input method does
/// not take the letter keys for itself.
void AskForText();
bool IsTextAskedFor();

// For the frame loop

void BeginFrame();
void Reset();

}  // namespace Input
}  // namespace Ember
