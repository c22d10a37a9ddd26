#pragma once

namespace Ember {

/// Lets object templates name every component that they may carry.
void RegisterTemplateComponents();

}  // namespace Ember
