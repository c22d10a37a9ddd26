#pragma once

namespace Ember {

enum class SystemLanguage { ChineseSimplified, ChineseTraditional, Japanese, Korean, Other };

/// The language that the user has chosen for the device.
SystemLanguage GetSystemLanguage();

}  // namespace Ember
