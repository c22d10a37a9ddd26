#pragma once

#include <string>

#include "engine/ecs/Conversion.h"
#include "weapons/data/WeaponSystemDataCollection.h"

namespace Ember::Velkor::DOTSWeaponSystem {

/// A loaded blob on its way to `SkillDataContainerSystem`, which takes it over.
struct SkillDataStorage {
    Blob<WeaponSystemDataCollection> data;
    float maxAngle = 0;
};
struct SkillDataStorageConsumedTag {};

/// Loads the weapon blob when its object is converted. A missing or damaged file throws `BlobError`.
class SkillDataContainer : public Component, public IConvertToEntity {
public:
    std::string path{WeaponSystemDataCollection::fileName};  ///< Below the assets folder.
    float accurateSettings = 0.125f;  ///< The share of a half turn that the spread of shots may reach.

    void Load(const DataNode& settings) override;
    void Convert(Entity entity, World& world, Conversion& conversion) override;
};

/// Publishes the blob that was loaded last, and lets go of the one before.
class SkillDataContainerSystem final : public System {
public:
    using System::System;

    Blob<WeaponSystemDataCollection> skillData;  ///< Empty until one is published; its readers rest till then.
    float maxAngle = 0;                          ///< The widest spread of shots, in radians.

private:
    void OnUpdate() override;

    Query<SkillDataStorage> unpublished = Select().Without<SkillDataStorageConsumedTag>();
};

/// Base of the systems that have nothing to do until the blob is published.
class SkillDataSystem : public System {
public:
    using System::System;

protected:
    virtual void OnUpdate(const WeaponSystemDataCollection& data) = 0;

private:
    void OnUpdate() final;
};

}  // namespace Ember::Velkor::DOTSWeaponSystem
