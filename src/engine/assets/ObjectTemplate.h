#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/DataNode.h"
#include "engine/base/TypeName.h"
#include "engine/scene/SceneObject.h"

namespace Ember {

/// The recipe for a scene object and its children, from data/templates/<address>.json. Every member is optional:
///
///     {
///       "extends": "enemies/base",          // laid over that template, member by member; null removes a member
///       "name": "Bat", "active": true, "layer": 0,
///       "position": [0, 0, 0], "rotation": [0, 0, 90], "scale": 1.5,          // rotation in degrees
///       "components": { "Enemy": { "damage": 2 } },                           // handed to each one's `Load`
///       "children": { "Shadow": { ... } }                                     // by name; may extend too
///     }
///
/// A member that nothing reads is an error.
class ObjectTemplate {
public:
    /// Read once and kept. Throws `DataError` if the file is missing or is no JSON object.
    static std::shared_ptr<const ObjectTemplate> Load(std::string_view address);
    /// A template's label is its folder; the empty label lists them all. Sorted.
    static std::vector<std::string> AddressesLabelled(std::string_view label);
    /// Puts a template at an address without a file, until the engine is reset.
    static void Define(std::string_view address, std::string_view json);
    static void ForgetAll();

    /// Lets templates name the class.
    template <std::derived_from<Component>... Ts>
    static void RegisterComponents() {
        (RegisterComponent(TypeName(typeid(Ts)), []() -> std::unique_ptr<Component> { return std::make_unique<Ts>(); }),
         ...);
    }

    /// Makes a copy below `parent`, or at the top of the active scene. Components are loaded in the order of the file,
    /// an object's after all of its children exist. Nothing wakes before the whole is built; ask for an inactive copy
    /// to adjust it first. A bad setting throws `DataError` and leaves nothing behind.
    SceneObject& Instantiate(SceneObject* parent = nullptr,
                             SceneObject::Initially state = SceneObject::Initially::Active) const;

    /// A copy that belongs to no scene and never wakes, to inspect or convert. It lasts as long as the pointer.
    std::shared_ptr<SceneObject> CreatePattern() const;

    const std::string& Address() const { return address; }

private:
    ObjectTemplate(std::string_view address, const DataNode& description);
    static void RegisterComponent(std::string name, std::unique_ptr<Component> (*make)());
    static DataNode Inherit(const DataNode& description);
    static void Build(SceneObject& object, const DataNode& description);

    std::string address;
    DataNode description;
};

namespace Assets {

/// A copy of a template, which is destroyed when the handle is released or its last copy is gone.
/// The result is the copy's weak handle. Nothing is made if `parent` was given and is gone by then.
AssetHandle<const Handle<SceneObject>> InstantiateAsync(std::string_view address, SceneObject* parent = nullptr);

}  // namespace Assets
}  // namespace Ember
