/*
 * Builds scene objects from JSON templates. Load reads a file, has Inherit lay it over the
 * template it extends, and caches the merged result by address, so a later template can extend it
 * in one step. CreatePattern makes a dormant object, which Build fills in from the description,
 * going into the children first. Instantiate moves such an object to its place in the scene. The
 * cache and the component makers are shared by the whole program, and a component must be
 * registered before a template naming it is built, though not before it is loaded.
 */
#include "engine/assets/ObjectTemplate.h"

#include <algorithm>
#include <map>

#include <glm/trigonometric.hpp>

#include "engine/scene/SceneRuntime.h"

namespace Ember {
namespace {

constexpr std::string_view folder = "templates/";
constexpr std::string_view extension = ".json";

std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> componentMakers;
/// A null entry is a template that is still being read.
std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>> templates;

}  // namespace

ObjectTemplate::ObjectTemplate(std::string_view address, const DataNode& description)
    : address(address), description(Inherit(description)) {}

std::shared_ptr<const ObjectTemplate> ObjectTemplate::Load(std::string_view address) {
    // For a new address this inserts the null entry that marks it as being read. Reading may come
    // back here through Inherit: if "a" extends "b" and "b" extends "a", the second Load of "a"
    // finds the null entry and throws. Insertions made meanwhile leave `entry` valid, as map
    // iterators survive them.
    const auto [entry, isNew] = templates.try_emplace(std::string(address));
    if (!isNew && !entry->second) throw DataError(entry->first + ": the template extends itself");
    if (!isNew) return entry->second;
    try {
        const auto file = Assets::Resolve(std::string(folder).append(address).append(extension));
        entry->second.reset(new ObjectTemplate(address, DataNode::ReadFile(file)));
    } catch (...) {
        // Without this the null entry would stay, and the next Load would report a template
        // extending itself instead of the real error.
        templates.erase(entry);
        throw;
    }
    return entry->second;
}

std::vector<std::string> ObjectTemplate::AddressesLabelled(std::string_view label) {
    const auto root = Assets::Resolve(folder);
    std::vector<std::string> addresses;
    std::error_code noSuchFolder;
    for (const auto& file : std::filesystem::recursive_directory_iterator(
             Assets::Resolve(std::string(folder).append(label)), noSuchFolder)) {
        // Taken relative to the root and not to the label, so templates/enemies/bat.json gives
        // "enemies/bat", the form that Load takes.
        if (file.path().extension() == extension)
            addresses.push_back(file.path().lexically_relative(root).replace_extension());
    }
    std::ranges::sort(addresses);
    return addresses;
}

void ObjectTemplate::Define(std::string_view address, std::string_view json) {
    // Built before the map is touched, so bad JSON leaves the earlier entry in place. Templates
    // that already extend this address keep what they merged when they were read.
    std::shared_ptr<const ObjectTemplate> defined(
        new ObjectTemplate(address, DataNode::Parse(json, std::string(address))));
    templates[std::string(address)] = std::move(defined);
}

void ObjectTemplate::ForgetAll() {
    templates.clear();
}

void ObjectTemplate::RegisterComponent(std::string name, std::unique_ptr<Component> (*make)()) {
    componentMakers[std::move(name)] = make;
}

DataNode ObjectTemplate::Inherit(const DataNode& description) {
    const auto base = description.Find("extends");
    if (!base) return description;
    DataNode merged = description.Over(Load(base->As<std::string>())->description);
    // What is refused as unread is the merged description, less the member that is dealt with here.
    description.AcceptUnread();
    // The result is dropped on purpose: asking for the member marks it as read, and otherwise
    // RejectUnread in Build would refuse it.
    merged.Find("extends");
    return merged;
}

void ObjectTemplate::Build(SceneObject& object, const DataNode& description) {
    description.Read("name", object.name);
    description.Read("layer", object.layer);
    description.Read("position", object.localPosition);
    description.Read("scale", object.localScale);
    if (const auto degrees = description.Find("rotation"))
        object.localRotation = Quat(glm::radians(degrees->As<Vec3>()));
    if (const auto active = description.Find("active")) object.SetActive(active->As<bool>());

    if (const auto children = description.Find("children")) {
        // A child that extends is built from its own merged description, and its own Build call
        // checks that for unread members.
        for (const auto& [name, child] : children->Members()) Build(object.CreateChild(name), Inherit(child));
    }
    if (const auto components = description.Find("components")) {
        // All exist before any loads, so that one's settings may refer to another.
        const auto settings = components->Members();
        for (const auto& [name, setting] : settings) {
            const auto maker = componentMakers.find(name);
            if (maker == componentMakers.end()) setting.Fail("there is no such component");
            object.Attach(maker->second());
        }
        // Pairs by position, so the object must have had no components before Build, and attaching
        // one must not bring in others.
        for (size_t i = 0; i < settings.size(); ++i) object.Components()[i]->Load(settings[i].second);
    }
    // Has to come last, since the components ask for their settings in `Load`.
    description.RejectUnread();
}

std::shared_ptr<SceneObject> ObjectTemplate::CreatePattern() const {
    // The returned pointer does not own the object itself: its deleter destroys the holder and
    // whatever is still below it. If Build throws, the half-built object goes the same way.
    const Handle<SceneObject> holder = SceneRuntime::Instance().CreateDormantRoot(address);
    std::shared_ptr<SceneObject> pattern(&holder->CreateChild(std::filesystem::path(address).filename()),
                                         [holder](SceneObject*) {
                                             if (holder) holder->DestroyImmediate();
                                         });
    Build(*pattern, description);
    return pattern;
}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent, SceneObject::Initially state) const {
    const auto copy = CreatePattern();
    // Done before the move, so that the copy is already inactive when it reaches the scene. After
    // SetParent the holder is empty, and destroying it when `copy` ends leaves the returned object
    // alone.
    if (state == SceneObject::Initially::Inactive) copy->SetActive(false);
    copy->SetParent(parent);
    return *copy;
}

AssetHandle<const Handle<SceneObject>> Assets::InstantiateAsync(std::string_view address, SceneObject* parent) {
    using Instance = const Handle<SceneObject>;
    return Request<Instance>([address = std::string(address), hasParent = parent != nullptr, parent = Handle(parent)] {
        Handle<SceneObject> copy;
        // `hasParent` tells a parent that has died since the request from one that was never
        // given; in the first case the handle stays empty, in the second the copy goes to the top
        // of the scene.
        if (!hasParent || parent) copy = ObjectTemplate::Load(address)->Instantiate(parent.Get());
        return std::shared_ptr<Instance>(new Instance(copy), [](Instance* instance) {
            if (*instance) (*instance)->Destroy();
            delete instance;
        });
    });
}

}  // namespace Ember
