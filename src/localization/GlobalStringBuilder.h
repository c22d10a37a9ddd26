#pragma once

#include <string>
#include <string_view>

#include "localization/NumberCharArray.h"

/// Builds the texts that change every frame, without allocating once its buffers have grown. Main thread only.
/// It is a stack of builders, so one text may be built in the middle of another:
///
///     GlobalStringBuilder::Clear(true);
///     GlobalStringBuilder::Append(kills, true);
///     GlobalStringBuilder::ToString(*killLabel);
namespace Ember::GlobalStringBuilder {

/// Pushes a builder, which still holds what it held last time.
void Begin();
void End();
/// Empties the builder in use, after pushing one if `begin`.
void Clear(bool begin);

/// These count characters, not bytes.
int Length();
void RemoveChar(int count);
void Change(int index, char character);

void Append(std::string_view text);
inline void Append(const char* text) {
    Append(std::string_view(text));
}
/// With `spacing` blanks on either side.
void Append(char character, int spacing = 0);
void Append(bool value);
void Append(int value, bool comma = false);
/// "x 5".
void Append(int value, bool comma, char prefix);
/// The shortest text that reads back as the same number.
void Append(float value);
/// From `sizeTriggerEndFixes` on, and no lower than 1000, a number is shortened to "1.2K" and gains extra decimals.
void Append(float value, bool comma, int precision, bool percentage = false, float sizeTriggerEndFixes = 1e7f,
            int extraPrecisionIfEndFixesTrigger = 0);
void Append(const NumberCharArray& number);
void AppendLine(std::string_view text);
void NewLine();
void RemoveEmptyLine();

void BeginColor(std::string_view colorHex);
void EndColor();
void BeginSize(int size);
void EndSize();

/// The text of the builder in use, which is popped if `end`. Good until that builder is next changed.
std::string_view View(bool end = true);
std::string ToString(bool end = true);

/// Writes the text into a label, which is left alone when it shows that text already.
template <class Label>
requires requires(Label& label) {
    label.GetText();
}
void ToString(Label& label, bool end = true) {
    if (const std::string_view text = View(end); label.GetText() != text) label.SetText(text);
}

template <class Label>
void ToStringDirectly(Label& label, int number, bool comma) {
    Clear(true);
    Append(number, comma);
    ToString(label);
}

}  // namespace Ember::GlobalStringBuilder
