/*
 * Tells phones from tablets by the screen's aspect, and wraps text in colour tags.
 */
#include "core/panels/UIUtility.h"

#include <fmt/core.h>

#include "engine/platform/Screen.h"

namespace Ember::Game::UINS::UIUtility {

bool IsPhone() {
    constexpr float phoneAspect = 1.7f;
    const Vec2 screen = Screen::Size();
    // 1080 by 1920 gives 1.78, a phone; 1200 by 1920 gives 1.6, a tablet.
    return screen.y / screen.x >= phoneAspect;
}

std::string TextColor(std::string_view colorStr, std::string_view text) {
    return fmt::format("<color=#{}>{}</color>", colorStr, text);
}

std::string TextColor(Color color, std::string_view text) {
    // Clamping keeps each channel to two hexadecimal digits; 0.5 gives 127.5, rounded to 128,
    // "80".
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
    return TextColor(fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b)), text);
}

}  // namespace Ember::Game::UINS::UIUtility
