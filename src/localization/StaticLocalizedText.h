#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Ember::Orvik::LocalizationNS {

/// Shows the text of a key from when it wakes, and again whenever the language changes.
class StaticLocalizedText : public Component {
public:
    /// The key, or "@key;remark".
    std::string text;

    /// Changes the key and shows its text now.
    void SetKey(std::string key);

protected:
    virtual void ApplyText(std::string_view localized) = 0;
    void Awake() override;

private:
    void Refresh();
};

/// Writes into the label on its object.
class StaticLocalizedText_UGUI : public StaticLocalizedText {
protected:
    void ApplyText(std::string_view localized) override;
};

}  // namespace Ember::Orvik::LocalizationNS
