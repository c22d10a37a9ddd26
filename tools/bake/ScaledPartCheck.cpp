/*
 * Merges each weapon template with what it extends and, if the result has a WeaponRoundChange
 * component, lets that component's reader check it against the number of children. The merge comes
 * first because the component and the children may be given in different templates.
 */
#include <algorithm>

#include "bake/Steps.h"
#include "battle/hero_weapons/WeaponRoundChange.h"

namespace Ember::Bake {
namespace {

using Templates = std::vector<Bakery::Source>;

/// The description with all that it extends.
DataNode Inherit(const DataNode& description, const Templates& templates, size_t depth = 0) {
    const auto name = description.Find("extends");
    if (!name) return description;
    const auto base = std::ranges::find(templates, name->As<std::string>(), &Bakery::Source::address);
    if (base == templates.end()) name->Fail("there is no such template");
    // A chain without a circle visits each template at most once, so a depth beyond their number
    // proves a circle.
    if (depth > templates.size()) name->Fail("the template extends itself");
    return description.Over(Inherit(base->root, templates, depth + 1));
}

}  // namespace

void CheckScaledParts(Bakery& bakery) {
    const Templates templates = bakery.ReadFolder("templates");
    for (const Bakery::Source& source : templates) {
        const DataNode weapon = Inherit(source.root, templates);
        const auto components = weapon.Find("components");
        const auto marker = components ? components->Find("WeaponRoundChange") : std::nullopt;
        const auto children = weapon.Find("children");
        // Without a "children" member the count is 0.
        if (marker) WeaponRoundChange::ReadRound(*marker, children ? static_cast<int>(children->Members().size()) : 0);
    }
}

}  // namespace Ember::Bake
