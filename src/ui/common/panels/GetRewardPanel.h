#pragma once

#include <string_view>
#include <vector>

#include "core/panels/UIBase.h"

namespace Ember::Game::UINS {

class Toast;

enum class Currency { Gold, Dimond, Gift, None };

/// Floating messages, any number at once. It stops no touches.
class GetRewardPanel : public UIBase {
public:
    /// Tells of that much currency gained, or for `None` shows `text`. Open the panel first.
    void SetData(Currency currency, int getNumber, std::string_view text);

    Node Layout() override;

private:
    Toast& IdleToast();

    std::vector<Handle<Toast>> tipBgList;
};

/// These show a message over everything, on the persistent root.
void ShowTip(std::string_view text);
void ShowGain(Currency currency, int amount);

}  // namespace Ember::Game::UINS
