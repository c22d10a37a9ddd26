#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace Ember {

class Label;

/// One line of text. A tap begins typing at its end; Enter or a touch elsewhere ends it.
class InputField : public Control, public ClickHandler {
public:
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    Handle<Label> label;
    bool digitsOnly = false;
    /// In characters.
    int maxLength = 64;

    const std::string& Text() const { return text; }
    /// Raises `onValueChanged` if it differs.
    void SetText(std::string newText);
    bool IsEditing() const { return editing; }

    void OnClick(const Pointer& pointer) override;

protected:
    void Update() override;
    void OnDisable() override { EndEdit(); }

private:
    std::string TextAfterTyping() const;
    bool WasTouchedElsewhere() const;
    void EndEdit();
    void Show();

    std::string text;
    bool editing = false;
};

}  // namespace Ember
