/*
 * Turns the dotted paths of scripts into widgets and back, and decides whether a widget is shown.
 * FindWidget resolves a path name by name, with Collect gathering the namesakes at each step and a
 * rank choosing among them. GetWidget and GetShownWidget build on it and throw where it would
 * return null or something hidden. IsShown also feeds the ranks, so a path may lead to another
 * namesake once a panel opens or closes.
 */
#include "playtest/WidgetNames.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/scene/SceneRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Node.h"
#include "playtest/Script.h"

namespace Ember::Playtest {
namespace {

// The views counted are those passed on the way, without the object itself. Collect also uses a
// Match with no object as its trail.
struct Match {
    SceneObject* object = nullptr;
    int viewsBetween = 0;
    int depth = 0;
};

void Collect(const SceneObject& parent, std::string_view name, Match trail, std::vector<Match>& matches) {
    for (SceneObject* child : parent.Children()) {
        if (child->IsNamed(name)) matches.push_back({child, trail.viewsBetween, trail.depth});
        if (child->Children().empty()) continue;
        // Goes on below a match too, so a namesake nested in another is also found.
        Collect(*child, name, {nullptr, trail.viewsBetween + (child->Get<View>() ? 1 : 0), trail.depth + 1}, matches);
    }
}

SceneObject* FindPanel(std::string_view name) {
    std::vector<Match> matches;
    Collect(SceneRuntime::Instance().ActiveRoot(), name, {}, matches);
    Collect(SceneRuntime::Instance().PersistentRoot(), name, {}, matches);
    // False sorts before true, so a shown panel wins, then the shallowest. On a full tie the first
    // collected stays, which favours the active scene.
    const auto rank = [](const Match& match) { return std::tuple(!IsShown(*match.object), match.depth); };
    return matches.empty() ? nullptr : std::ranges::min(matches, {}, rank).object;
}

SceneObject* FindPart(const SceneObject& scope, std::string_view name) {
    std::vector<Match> matches;
    Collect(scope, name, {}, matches);
    const auto rank = [](const Match& match) {
        // A view's own part comes first even when hidden: with no view between, it beats a shown
        // namesake inside a nested view.
        return std::tuple(match.viewsBetween, !IsShown(*match.object), match.depth);
    };
    return matches.empty() ? nullptr : std::ranges::min(matches, {}, rank).object;
}

bool Touches(const Rect& a, const Rect& b) {
    const Vec2 overlap = a.Intersection(b).Size();
    // A gap gives a negative size, while a shared edge gives 0 and still touches, as does a widget
    // of no size within the other.
    return overlap.x >= 0 && overlap.y >= 0;
}

}  // namespace

SceneObject* FindWidget(std::string_view path) {
    const size_t dot = path.rfind('.');
    if (dot == path.npos) return FindPanel(path);
    // Resolves "A.b.c" from the left: A as a panel, b within A, then c within b.
    SceneObject* scope = FindWidget(path.substr(0, dot));
    if (!scope) return nullptr;
    // A view may bind its own outermost widget to one of its fields.
    const std::string_view name = path.substr(dot + 1);
    SceneObject* part = FindPart(*scope, name);
    return !part && scope->IsNamed(name) ? scope : part;
}

SceneObject& GetWidget(std::string_view path) {
    if (SceneObject* widget = FindWidget(path)) return *widget;
    const size_t dot = path.rfind('.');
    if (dot == path.npos) throw Failure("the scene has nothing named {}", path);
    GetWidget(path.substr(0, dot));  // Blames the first name that is wrong.
    // Reached only when the scope exists, as the call above throws otherwise.
    throw Failure("{} has nothing named {}", path.substr(0, dot), path.substr(dot + 1));
}

SceneObject& GetShownWidget(std::string_view path) {
    SceneObject& widget = GetWidget(path);
    if (!IsShown(widget)) throw Failure("{} is hidden", path);
    return widget;
}

bool IsShown(const SceneObject& widget) {
    if (!widget.ActiveInHierarchy()) return false;
    const auto* transform = widget.Get<RectTransform>();
    // Starts at the widget itself, so its own group counts. Being covered by another widget does
    // not make it hidden.
    for (const SceneObject* around = &widget; around; around = around->Parent()) {
        const auto* group = around->Get<CanvasGroup>();
        if (group && group->IsEnabled() && group->alpha <= 0) return false;
        const bool clips = around->Get<Mask>() || around->Get<Canvas>();
        // A widget without a transform is not tested for clipping, but a mask or canvas around one
        // that has it must have a transform too.
        if (clips && transform && !Touches(transform->CanvasBounds(), around->Get<RectTransform>()->CanvasBounds())) {
            return false;
        }
    }
    return true;
}

const std::string& NameOf(const SceneObject& widget) {
    return widget.aliases.empty() ? widget.name : widget.aliases.back();
}

std::string PathOf(const SceneObject& widget) {
    const SceneObject* parent = widget.Parent();
    // Stops below the nearest canvas, whose name is left out. A nameless widget adds neither name
    // nor dot: ShopPanel, a nameless row and buyBtn give "ShopPanel.buyBtn".
    const std::string above = parent && !parent->Get<Canvas>() ? PathOf(*parent) : "";
    const std::string& name = NameOf(widget);
    return above.empty() || name.empty() ? above + name : above + '.' + name;
}

}  // namespace Ember::Playtest
