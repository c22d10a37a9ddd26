/*
 * Edits a line of UTF-8 text for as long as `editing` is set. A click sets it; `Update` then
 * applies the frame's typing, refreshes the label and checks for an end. `SetText` and `EndEdit`
 * update the label before they raise their signals.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace Ember {
namespace {

constexpr double caretBlinkSeconds = 1;

bool BeginsCharacter(char byte) {
    // Bytes after the first of a UTF-8 character have the form 10xxxxxx. For the bytes C3 A9, the
    // loop below drops A9 and the last step C3.
    return (byte & 0xC0) != 0x80;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && !BeginsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    Show();
    onValueChanged(text);
}

void InputField::OnClick(const Pointer&) {
    editing = IsUsable();
}

void InputField::Update() {
    if (!editing) return;
    Input::AskForText();
    SetText(TextAfterTyping());
    // Needed even when the text is unchanged, so that the caret blinks.
    Show();
    // Comes after the typing, so characters that arrive together with Enter are kept.
    if (Input::WasPressed(Key::Enter) || WasTouchedElsewhere() || !IsUsable()) EndEdit();
}

std::string InputField::TextAfterTyping() const {
    std::string edited = text;
    if (Input::WasPressed(Key::Backspace)) DropLastCharacter(edited);
    for (const char byte : Input::TypedText()) {
        // Every byte of a longer character lies outside '0' to '9', so such a character drops out
        // whole.
        if (!digitsOnly || (byte >= '0' && byte <= '9')) edited += byte;
    }
    while (std::ranges::count_if(edited, BeginsCharacter) > maxLength) DropLastCharacter(edited);
    return edited;
}

bool InputField::WasTouchedElsewhere() const {
    return std::ranges::any_of(Input::PointerEvents(), [this](const PointerEvent& event) {
        if (event.kind != PointerEvent::Kind::Down) return false;
        const Graphic* touched = Canvas::Pick(event.pixel);
        // A hit on a child, such as a label inside the field, still counts as the field.
        return !touched || !touched->Owner().IsSelfOrBelow(Owner());
    });
}

void InputField::EndEdit() {
    // Clearing the flag first means a handler that disables the field does not raise `onEndEdit`
    // twice.
    if (!std::exchange(editing, false)) return;
    Show();
    onEndEdit(text);
}

void InputField::Show() {
    const bool caret = editing && std::fmod(Time().unscaledTime, caretBlinkSeconds) < caretBlinkSeconds / 2;
    if (label) label->SetText(caret ? text + '|' : text);
}

}  // namespace Ember
