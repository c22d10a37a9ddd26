#pragma once

#include <string>
#include <vector>

#include "engine/ui/Node.h"

namespace Ember::Game::UINS::UIHelper {

/// Lists `count` more views: the next children of `parent`, or new ones from `pattern` when those run out.
/// Children left over are hidden, never destroyed. A new one's name ends with its index: "GiftCard2".
template <class T>
std::vector<Handle<T>>& AddItems(std::vector<Handle<T>>& views, size_t count, SceneObject& parent,
                                 const Node& pattern) {
    const int end = static_cast<int>(views.size() + count);
    for (int i = static_cast<int>(views.size()); i < end; ++i) {
        if (i >= parent.ChildCount()) pattern.Build(parent).name += std::to_string(i);
        SceneObject& child = parent.Child(i);
        child.SetActive(true);
        views.emplace_back(child.GetInChildren<T>());
    }
    for (int i = end; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(false);
    return views;
}

/// Leaves exactly `count` views shown under `parent`, and listed.
template <class T>
std::vector<Handle<T>>& SetPool(std::vector<Handle<T>>& views, size_t count, SceneObject& parent, const Node& pattern) {
    views.clear();
    return AddItems(views, count, parent, pattern);
}

}  // namespace Ember::Game::UINS::UIHelper
