/*
 * Keeps a stack of reusable strings, the topmost of which receives every append, removal and
 * change. Popping only lowers the depth and leaves the string in place, so its capacity serves the
 * next text and a view of it outlives the pop. Numbers pass through one shared NumberCharArray and
 * are copied out before the next is set. Each push must be matched by one pop, either End or a
 * View or ToString that ends the text.
 */
#include "localization/GlobalStringBuilder.h"

#include <algorithm>
#include <deque>

#include <fmt/format.h>

#include "engine/base/Require.h"

namespace Ember::GlobalStringBuilder {
namespace {

constexpr float smallestShortened = 1000;

std::deque<std::string> builders;  // A deque, so that pushing one leaves views of the others good.
size_t depth = 0;
NumberCharArray charArray(64);

std::string& InUse() {
    Require(depth > 0, "a text was begun");
    return builders[depth - 1];
}

bool StartsCharacter(char byte) {
    // In UTF-8 each byte after a character's first has the form 10xxxxxx.
    return (byte & 0xC0) != 0x80;
}

/// The byte at which that character begins, or the end of the text.
size_t OffsetOf(int index) {
    // The index counts down only on bytes that start a character, because && skips the decrement
    // for the others.
    const auto start = std::ranges::find_if(InUse(), [&](char byte) { return StartsCharacter(byte) && index-- == 0; });
    return static_cast<size_t>(start - InUse().begin());
}

}  // namespace

void Begin() {
    if (++depth > builders.size()) builders.emplace_back();
}

void End() {
    Require(depth > 0, "a text was begun");
    --depth;
}

void Clear(bool begin) {
    if (begin) Begin();
    InUse().clear();
}

int Length() {
    return static_cast<int>(std::ranges::count_if(InUse(), StartsCharacter));
}

void RemoveChar(int count) {
    InUse().resize(OffsetOf(std::max(Length() - count, 0)));
}

void Change(int index, char character) {
    Require(index >= 0 && index < Length(), "the character exists");
    // A character of several bytes shrinks to one, so the bytes behind it move up. For the last
    // character the second offset is the end of the text.
    InUse().replace(OffsetOf(index), OffsetOf(index + 1) - OffsetOf(index), 1, character);
}

void Append(std::string_view text) {
    InUse() += text;
}

void Append(char character, int spacing) {
    const auto blanks = static_cast<size_t>(std::max(spacing, 0));
    InUse().append(blanks, ' ').append(1, character).append(blanks, ' ');
}

void Append(bool value) {
    // This relies on the const char* overload. Without it the pointer would convert to bool and
    // the function would call itself without end.
    Append(value ? "True" : "False");
}

void Append(int value, bool comma) {
    charArray.Set(value, comma);
    Append(charArray);
}

void Append(int value, bool comma, char prefix) {
    charArray.Set(value, comma, prefix);
    Append(charArray);
}

void Append(float value) {
    fmt::format_to(std::back_inserter(InUse()), "{}", value);
}

void Append(float value, bool comma, int precision, bool percentage, float sizeTriggerEndFixes,
            int extraPrecisionIfEndFixesTrigger) {
    if (percentage) {
        charArray.SetPercentage(value, comma, precision);
    } else {
        // With the default trigger, 12345678 at precision 0 and one extra decimal becomes "12.3M".
        const bool shorten = value >= sizeTriggerEndFixes && value >= smallestShortened;
        charArray.SetFloat(value, comma, precision + (shorten ? extraPrecisionIfEndFixesTrigger : 0), shorten);
    }
    Append(charArray);
}

void Append(const NumberCharArray& number) {
    Append(number.View());
}

void AppendLine(std::string_view text) {
    Append(text);
    NewLine();
}

void NewLine() {
    Append('\n');
}

void RemoveEmptyLine() {
    RemoveChar(1);
}

void BeginColor(std::string_view colorHex) {
    InUse().append("<color=#").append(colorHex).append(">");
}

void EndColor() {
    Append("</color>");
}

void BeginSize(int size) {
    Append("<size=");
    Append(size);
    Append('>');
}

void EndSize() {
    Append("</size>");
}

std::string_view View(bool end) {
    // The view is taken first, because after the pop InUse would refer to the builder below or
    // fail.
    const std::string_view text = InUse();
    if (end) End();
    return text;
}

std::string ToString(bool end) {
    return std::string(View(end));
}

}  // namespace Ember::GlobalStringBuilder
