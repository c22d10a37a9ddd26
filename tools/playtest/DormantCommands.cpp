#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/WidgetNames.h"
#include "progression/TemporaryValue.h"
#include "ui/rewards/gift_edition/AfricaSettllementPanel.h"
#include "ui/rewards/gift_packs/PermanentGiftPanel.h"

namespace Ember::Playtest {
namespace {

using namespace Game::UINS;

/// Answers the request for gift packs with a JSON envelope, as the publishing service never does.
void DeliverGifts(Driver& driver, Arguments& arguments) {
    auto envelope = TarnwellSDK::CouldGiftInfo::FromJson(arguments.Rest());
    if (!envelope) throw Failure("that is no list of gift packs");
    UIHelper::ReceiveGiftPacks(std::move(envelope->data));
    driver.RunFrames();
}

/// With the permanent packs among those delivered, which the game itself never lists.
void OpenPermanentGifts(Driver& driver, Arguments&) {
    auto& panel = *GetWidget("PermanentGiftPanel").Get<PermanentGiftPanel>();
    panel.Open(ShowType::None, false);
    panel.SetData(UIHelper::CouldGiftFiltration(TemporaryValue::CouldGifts, UIHelper::GiftType::Permanent));
    driver.RunFrames();
}

/// "wheel open GOLD SECONDS KILLS".
void OpenWheel(Driver& driver, Arguments& arguments) {
    auto& panel = *GetWidget("AfricaSettllementPanel").Get<AfricaSettllementPanel>();
    panel.SetGold(static_cast<int>(arguments.Number()));
    panel.SetTime(static_cast<int>(arguments.Number()));
    panel.SetSkill(static_cast<uint64_t>(arguments.Number()));
    panel.Open(ShowType::None, false);
    driver.RunFrames();
}

AfricaSettllementPanel& ShownWheel() {
    return *GetShownWidget("AfricaSettllementPanel").Get<AfricaSettllementPanel>();
}

}  // namespace

void AddDormantCommands(CommandTable& commands) {
    commands["gifts deliver"] = DeliverGifts;
    commands["gifts permanent"] = OpenPermanentGifts;
    commands["wheel open"] = OpenWheel;
    commands["wheel spin"] = [](Driver&, Arguments&) { ShownWheel().InitSlots(/*costsSpin=*/true); };
    commands["wheel gift"] = [](Driver&, Arguments&) { ShownWheel().UpRewardByGiftAd(); };
}

}  // namespace Ember::Playtest
