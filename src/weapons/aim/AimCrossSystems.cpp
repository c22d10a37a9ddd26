/*
 * Keeps aiming crosses in step with their weapons. A link command gives a cross its weapon, and
 * through it come the accuracy and the owner whose damage records raise the hit flag. The
 * animation turns accuracy and flag into positions, opacity and scale, which are then copied to
 * the widgets. The systems do not call each other; they pass everything on through the components
 * of the cross.
 */
#include "weapons/aim/AimCrossSystems.h"

#include "weapons/firing/WeaponComponents.h"

namespace Ember::Velkor::DOTSWeaponSystem {
namespace {

using Status = DOTSWeaponAimCrossStatusComponent;
using Flash = DOTSWeaponAimCrossHitAnimationStatus;
using PartRanges = DynamicBuffer<DOTSWeaponAimCrossBodyPartAnimationComponent>;
using PartPlaces = DynamicBuffer<DOTSWeaponAimCrossBodyPartAnimationStatus>;

/// The mark is opaque for the first half of the flash, and pops as it fades.
void ShowFlash(Image& hitTag, const Flash& flash) {
    // With 0.75 of the flash left the product is 1.5 and is cut to 1; with 0.25 left the mark is
    // half transparent.
    hitTag.color.a = std::clamp(2 * flash.currentAlpha, 0.f, 1.f);
    hitTag.Owner().localScale = {flash.currentScale, flash.currentScale, 1};
}

}  // namespace

void DOTSWeaponAimCrossLinkSystem::OnUpdate() {
    if (links.IsEmpty()) return;
    const CommandWriter commands = world.endSimulation.CreateCommandBuffer();
    links.ForEach([&](Entity entity, const DOTSWeaponAimCrossLinkCommand& link) {
        commands.Set(link.aimCrossEntity, DOTSWeaponAimCrossComponent{link.linkOn ? link.weaponEntity : Entity{}});
        // Removing the command is what makes it act once. It goes through the buffer because
        // destroying entities would disturb the query being walked.
        commands.Destroy(entity);
    });
}

void DOTSWeaponAimCrossAccurateSyncSystem::OnUpdate() {
    crosses.ForEach([&](const DOTSWeaponAimCrossComponent& cross, Status& status) {
        const auto* accuracy = world.TryRead<WeaponAccurateComponent>(cross.weaponEntity);
        if (accuracy) status.currentAccurate = accuracy->currentAccurate;
    });
}

void DOTSWeaponAimCrossAnimationSystem::OnUpdate() {
    const float dt = Time().deltaTime;
    flashes.ForEach([dt](const Status& status, const DOTSWeaponAimCrossHitAnimationComponent& animation, Flash& flash) {
        // A hit sets the timer back to the full duration and does not add to it, so rapid hits
        // cannot pile up a long flash.
        flash.currentTimer =
            std::max(status.bulletHitSomething ? animation.totalDuration : flash.currentTimer - dt, 0.f);
        // A timer above zero implies a duration above zero, so a flash of no length does not
        // divide by zero.
        const float left = flash.currentTimer > 0 ? flash.currentTimer / animation.totalDuration : 0;
        flash.currentAlpha = left;
        // The curve rises above 1 only in the last 40 percent of the flash. At 0.4 left it gives 1
        // + 0.8 - 0.8 = 1, at 0.2 its peak of 1 + 0.4 - 0.2 = 1.2, and at 0 it is 1 again. Earlier
        // values, such as -2 at the start, are raised to 1.
        flash.currentScale = std::max(1 + 2 * left - 5 * left * left, 1.f);
    });
    bodies.ForEach([](const Status& status, const PartRanges& ranges, PartPlaces& places) {
        for (int i = 0; i < ranges.Length(); ++i) {
            // Accuracy 1 gives the accurate place and 0 the inaccurate one. Between 40 and 8, an
            // accuracy of 0.25 gives 32.
            places[i].currentPosition =
                glm::mix(ranges[i].inaccuratePosition, ranges[i].accuratePosition, status.currentAccurate);
        }
    });
}

void DOTSWeaponAimCrossBulletHitSystem::OnUpdate() {
    if (crosses.IsEmpty()) return;
    tallies.clear();
    crosses.ForEach([&](const DOTSWeaponAimCrossComponent& cross, const Status&) {
        const auto* weapon = world.TryRead<WeaponRuntimeComponent>(cross.weaponEntity);
        // A cross without a weapon gets an entry too, since the last loop finds the entries by the
        // index of the cross.
        tallies.push_back({weapon ? weapon->owner : Entity{}});
    });
    records.ForEach([&](const DOTSWeaponDamageRecord& record) {
        const auto tally = std::ranges::find(tallies, record.caster, &Tally::owner);
        if (tally != tallies.end()) tally->hit = true;
    });
    crosses.ForEach([&](Entity, int index, const DOTSWeaponAimCrossComponent&, Status& status) {
        // Written for each cross, false included; a flag left standing would restart the flash at
        // every update.
        status.bulletHitSomething = tallies[index].hit;
    });
}

void DOTSWeaponAimCrossHybridWriteBackSystem::OnUpdate() {
    crosses.ForEach([](const Companion<DOTSWeaponAimCrossUI>& cross, const Status& status, const Flash& flash,
                       const PartPlaces& places) {
        if (!cross) return;
        if (cross->hitTag) ShowFlash(*cross->hitTag, flash);
        if (cross->centerPoint) cross->centerPoint->SetEnabled(status.predictHitSomething);
        for (int i = 0; i < places.Length(); ++i) {
            // Parts without a transform are skipped, but they still take up an index.
            if (const auto& part = cross->animations.at(i).rectTransform)
                part->anchoredPosition = places[i].currentPosition;
        }
    });
}

}  // namespace Ember::Velkor::DOTSWeaponSystem
