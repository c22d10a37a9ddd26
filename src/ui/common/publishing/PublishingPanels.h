#pragma once

#include "core/panels/UIControlor.h"
#include "engine/platform/publishing/PublishingService.h"

namespace Ember::Game::UINS {

/// Shows what the publishing service asks for with the panels of the controller on its object.
class PublishingPanels : public Component, public PublishingScreens {
public:
    void ShowAdvert(std::function<void(bool watched)> closed) override;
    void ShowExitDialog() override;
    void ShowSaveFailure() override;
    void ShowSaveRestored() override;
    void AskAboutUnreadableSave(std::function<void(bool startAnew)> chosen) override;

protected:
    void Awake() override { Publishing::SetScreens(*this, *this); }

private:
    PanelRegistry& Panels() const { return *Owner().Get<PanelRegistry>(); }
};

}  // namespace Ember::Game::UINS
