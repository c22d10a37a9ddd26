/*
 * Holds the service in use and a pointer to the game's screens. The service starts at the first
 * call of `Service`, whereas `EndFrame` does nothing while there is none.
 */
#include "engine/platform/publishing/PublishingService.h"

#include "engine/platform/Paths.h"
#include "engine/platform/publishing/LocalPublishingService.h"

namespace Ember::Publishing {
namespace {

std::unique_ptr<PublishingService> currentService;
ObjectId screensOwner;
PublishingScreens* currentScreens = nullptr;

}  // namespace

PublishingService& Service() {
    // After `SetService(nullptr)` the next call starts a local service again.
    if (!currentService) currentService = std::make_unique<LocalPublishingService>(Paths::PlayerFolder());
    return *currentService;
}

void SetService(std::unique_ptr<PublishingService> service) {
    currentService = std::move(service);
}

void SetScreens(const Object& owner, PublishingScreens& screens) {
    screensOwner = owner.Id();
    currentScreens = &screens;
}

PublishingScreens* Screens() {
    // The screens are not owned here. Looking up their owner at each call gives null once it is
    // gone, rather than a dangling pointer.
    return Object::Resolve(screensOwner) ? currentScreens : nullptr;
}

void EndFrame() {
    if (currentService) currentService->EndFrame();
}

}  // namespace Ember::Publishing
