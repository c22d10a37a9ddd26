#pragma once

#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Ember::Game::UINS {

/// One floating message.
class Toast : public View {
public:
    /// Rises into sight, rests, rises out of it and hides.
    void Float(std::string_view icon, std::string_view text, Color color);

    Node Layout() override;

private:
    Handle<Image> iconImg;
    Handle<Label> tipTxt;
};

}  // namespace Ember::Game::UINS
