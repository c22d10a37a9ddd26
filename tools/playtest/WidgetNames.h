#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

/// Widgets as scripts name them: a panel's class, then fields or object names, "ShopPanel.goldItemArray[0].buyBtn".
namespace Ember::Playtest {

/// Null when there is none. Of namesakes it takes a view's own before those of views within it, then one that is shown.
SceneObject* FindWidget(std::string_view path);
/// Throws `Failure` unless there is one.
SceneObject& GetWidget(std::string_view path);
/// Throws `Failure` unless it is also shown.
SceneObject& GetShownWidget(std::string_view path);

/// Active, not faded out, and not wholly outside the screen or a mask.
bool IsShown(const SceneObject& widget);

/// The field it is bound to, else its own name; may be empty.
const std::string& NameOf(const SceneObject& widget);
/// Every name from its canvas down to it.
std::string PathOf(const SceneObject& widget);

}  // namespace Ember::Playtest
