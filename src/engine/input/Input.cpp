/*
 * Collects input in `fed` while the game reads `current`, so a frame sees one unchanging picture.
 * `BeginFrame` moves the first into the second and must run once per frame. The stick and the text
 * request stand outside this pair and change at once.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <string>
#include <utility>
#include <vector>

namespace Ember::Input {
namespace {

using KeySet = std::bitset<static_cast<size_t>(Key::D) + 1>;

struct State {
    KeySet held;
    Vec2 steer{0};
    KeySet pressed;
    std::string text;
    std::vector<PointerEvent> pointerEvents;
};

State fed;
State current;
Vec2 stick{0};
bool textAskedFor = false;

size_t Bit(Key key) {
    return static_cast<size_t>(key);
}

Vec2 AtMostUnit(Vec2 v) {
    // Shorter vectors pass unchanged, which keeps a gentle push gentle; (3, 4) becomes (0.6, 0.8).
    return LengthSquared(v) > 1 ? glm::normalize(v) : v;
}

float Pull(Key arrow, Key letter) {
    // A tap too short to last into the frame still counts for that frame.
    const KeySet down = current.held | current.pressed;
    return down[Bit(arrow)] || down[Bit(letter)] ? 1 : 0;
}

}  // namespace

void PointerDown(Vec2 pixel, int64_t id) {
    fed.pointerEvents.push_back({PointerEvent::Kind::Down, pixel, id});
}

void PointerMove(Vec2 pixel, int64_t id) {
    fed.pointerEvents.push_back({PointerEvent::Kind::Move, pixel, id});
}

void PointerUp(Vec2 pixel, int64_t id) {
    fed.pointerEvents.push_back({PointerEvent::Kind::Up, pixel, id});
}

void Wheel(Vec2 pixel, float notches) {
    fed.pointerEvents.push_back({.kind = PointerEvent::Kind::Wheel, .pixel = pixel, .notches = notches});
}

void KeyDown(Key key) {
    fed.held.set(Bit(key));
    fed.pressed.set(Bit(key));
}

void KeyUp(Key key) {
    // Leaves `pressed` alone, so a key that went down and up between two frames still reports its
    // press.
    fed.held.reset(Bit(key));
}

void TypeText(std::string_view utf8) {
    fed.text += utf8;
}

void Steer(Vec2 direction) {
    fed.steer = direction;
}

void ReleaseAll() {
    fed.held.reset();
    fed.steer = Vec2(0);
    fed.pointerEvents.push_back({PointerEvent::Kind::Cancel});
}

bool IsHeld(Key key) {
    return current.held[Bit(key)];
}

bool WasPressed(Key key) {
    return current.pressed[Bit(key)];
}

std::string_view TypedText() {
    // The view points into `current`, so it must not be kept past the next `BeginFrame` or
    // `Reset`.
    return current.text;
}

std::span<const PointerEvent> PointerEvents() {
    return current.pointerEvents;
}

Vec2 Move() {
    return stick != Vec2(0) ? stick : Steering();
}

Vec2 Steering() {
    // Opposite keys cancel out. Right and up together give (1, 1), which is cut to about (0.71,
    // 0.71) if nothing else steers.
    const Vec2 keys{Pull(Key::Right, Key::D) - Pull(Key::Left, Key::A),
                    Pull(Key::Up, Key::W) - Pull(Key::Down, Key::S)};
    return AtMostUnit(keys + current.steer);
}

void SetStick(Vec2 value) {
    stick = AtMostUnit(value);
}

void AskForText() {
    textAskedFor = true;
}

bool IsTextAskedFor() {
    return textAskedFor;
}

void BeginFrame() {
    textAskedFor = false;
    // Held keys and steering last until changed, so they carry over; presses, text and pointer
    // events start empty, or they would repeat every frame.
    current = std::exchange(fed, {.held = fed.held, .steer = fed.steer});
}

void Reset() {
    fed = current = {};
    textAskedFor = false;
    stick = Vec2(0);
}

}  // namespace Ember::Input
