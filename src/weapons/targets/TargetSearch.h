#pragma once

#include <vector>

#include "weapons/data/SkillData.h"
#include "weapons/targets/TargetGrid.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// Finds a skill's targets in a sphere or along a line.
///
/// It is quick rather than exact: it visits cells roughly in the preferred order, stops once it has more than three
/// candidates for each target wanted, and chooses among those. An entity listed under several cells may come as often.
/// Its scratch storage is kept from one search to the next.
class TargetSearch {
public:
    struct Request {
        const SkillTargetingData& targeting;
        Pose origin;
        Entity owner;  ///< Its targeting modifiers change the range.
        uint32_t randomIndex;
    };

    /// Appends up to `targeting.max` targets.
    void SearchTargets(const EntityManager& entities, const TargetGrid& grid, const Request& request,
                       std::vector<Entity>& targets);

private:
    class Area;

    // The lower a distance, the more it is preferred: it is negated for a skill that likes far targets.
    struct QueryCell {
        float cellDistance;
        std::span<const Entity> entities;
    };
    struct DistanceEntity {
        float distance;
        Entity entity;
    };

    void ListCells(const Area& area, const TargetGrid& grid, const Request& request);
    void GatherCandidates(const EntityManager& entities, const Area& area, const TargetGrid& grid,
                          const Request& request);
    void OrderedFillTargetList(int count, std::vector<Entity>& targets);
    void RandomFillTargetList(int count, uint32_t randomIndex, std::vector<Entity>& targets);

    std::vector<QueryCell> cells;
    std::vector<DistanceEntity> candidates;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
