/*
 * Reads steering settings from data and copies them onto agents as components. OnChanged only
 * queues the address of the changed settings; the next update applies them to each steering agent
 * that shares them, then empties the queue. Changes raised several times between updates are thus
 * applied once per agent.
 */
#include "battle/flock/BehaviorSettings.h"

#include "engine/assets/DataNode.h"

namespace Ember::Pelagon::Shoalgrid {
namespace {

template <class Behavior>
Behavior ReadRadialBehavior(const DataNode& node) {
    Behavior behavior;
    node.Read("isActive", behavior.Active);
    node.Read("weight", behavior.Weight);
    node.Read("effectiveRadius", behavior.Radius);
    // Without filterTags the mask stays at anyTag.
    if (const auto tags = node.Find("filterTags")) {
        behavior.TagMask = TagMaskUtility::GetTagMask(tags->As<std::vector<std::string>>());
    }
    return behavior;
}

// Absent settings remove the component, so a behaviour that was taken out does not linger on the
// agent.
template <class Behavior>
void AddOrRemove(EntityManager& entities, Entity agent, const std::optional<Behavior>& behavior) {
    behavior ? entities.Add(agent, *behavior) : entities.Remove<Behavior>(agent);
}

}  // namespace

void ReadValue(const DataNode& node, BehaviorSettings& settings) {
    node.Read("maxSpeed", settings.maxSpeed);
    node.Read("maxForce", settings.maxForce);
    // LimitLength squares its limit, so a force of -10 would reverse any steering longer than 10.
    if (settings.maxSpeed < 0 || settings.maxForce < 0) node.Fail("a speed or force is negative");
    if (const auto seek = node.Find("seek")) {
        settings.seek = ReadRadialBehavior<SeekData>(*seek);
        seek->Read("globalTagSearch", settings.seek->GlobalTagSearch);
    }
    if (const auto separation = node.Find("separation")) {
        settings.separation = ReadRadialBehavior<SeparationData>(*separation);
    }
    if (const auto containment = node.Find("containment")) {
        containment->Read("weight", settings.containmentBehavior.Weight);
        containment->Read("lookAheadSeconds", settings.containmentBehavior.LookAheadSeconds);
    }
}

// The agent must already have SteeringData; the behaviours may be missing.
void BehaviorSettings::ApplyTo(EntityManager& entities, Entity agent) const {
    auto& steering = entities.Get<SteeringData>(agent);
    steering.MaxSpeed = maxSpeed;
    steering.MaxForce = maxForce;
    AddOrRemove(entities, agent, seek);
    AddOrRemove(entities, agent, separation);
    entities.Add(agent, containmentBehavior);
}

void BehaviorSettingsUpdateSystem::OnCreate() {
    BehaviorSettings::OnChanged.Connect(*this,
                                        [this](const BehaviorSettings& settings) { changed.push_back(&settings); });
}

void BehaviorSettingsUpdateSystem::OnUpdate() {
    if (changed.empty()) return;
    agents.ForEachStructural([&](Entity agent, const BehaviorSettingsData& data) {
        const BehaviorSettings* settings = data.Settings.get();
        // An agent with null Settings never matches, as only addresses of existing objects are
        // queued.
        if (std::ranges::count(changed, settings) > 0) settings->ApplyTo(world, agent);
    });
    changed.clear();
}

}  // namespace Ember::Pelagon::Shoalgrid
