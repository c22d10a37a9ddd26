/*
 * Gives scripts the commands that wait for, check and list what is on the screen. The waits and
 * checks take a widget's path from their arguments, look it up through FindWidget or its stricter
 * kin, and throw Failure when the screen does not match. The two waits hand a test to
 * Driver::RunUntil, while the checks judge the present moment and run no frames. IsHidden decides
 * for both kinds what counts as absent.
 */
#include <filesystem>
#include <ostream>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/render/Renderer.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/WidgetNames.h"

namespace Ember::Playtest {
namespace {

/// A panel of another scene and a list's cell out of sight do not exist; any other unknown name is a slip.
bool IsHidden(std::string_view path) {
    if (const SceneObject* widget = FindWidget(path)) return !IsShown(*widget);
    const size_t dot = path.rfind('.');
    if (dot == path.npos) return true;
    const SceneObject* scope = FindWidget(path.substr(0, dot));
    // With the scope missing too, the question moves up by one name: without a panel A, "A.b.c"
    // ends at "A", which counts as hidden.
    if (!scope) return IsHidden(path.substr(0, dot));
    // GetWidget is called here to throw. FindWidget has already failed on this path, so under a
    // scope without a list the slip is reported by name.
    return scope->GetInChildren<ListView>() || !IsShown(GetWidget(path));
}

void UntilShown(Driver& driver, Arguments& arguments) {
    const std::string path = arguments.Word();
    const bool arrived = driver.RunUntil([&] {
        const SceneObject* widget = FindWidget(path);
        // A widget that is still sliding or fading in does not count yet, so the script's next
        // line meets it at rest.
        return widget && IsShown(*widget) && Tweens::HaveSettled(*widget);
    });
    // GetShownWidget throws first when the widget is missing or hidden, which leaves this message
    // for one whose tweens go on.
    if (!arrived) throw Failure("{} is shown, but never comes to rest", PathOf(GetShownWidget(path)));
}

void UntilHidden(Driver& driver, Arguments& arguments) {
    const std::string path = arguments.Word();
    const bool gone = driver.RunUntil([&] {
        const SceneObject* widget = FindWidget(path);
        // A widget that has faded to nothing or left the screen is hidden but may still be active;
        // the wait goes on until its tweens settle.
        return IsHidden(path) && !(widget && widget->ActiveInHierarchy() && !Tweens::HaveSettled(*widget));
    });
    if (!gone) throw Failure("{} is still there after {} s", path, Driver::patienceSeconds);
}

void ExpectHidden(Driver&, Arguments& arguments) {
    const std::string path = arguments.Word();
    if (!IsHidden(path)) throw Failure("{} is shown", path);
}

// Searches below the widget too, so a path may name a button and still reach the label inside it.
// A hidden widget fails before its part is looked for.
template <class Part>
Part& PartOf(const std::string& path, std::string_view partName) {
    Part* part = GetShownWidget(path).GetInChildren<Part>();
    if (!part) throw Failure("{} has no {}", path, partName);
    return *part;
}

/// The label's text as the player reads it, on one line.
std::string Reading(const Label& label) {
    std::vector<Letter> letters;
    ParseRichText(label.GetText(), 1, letters);
    std::u32string reading;
    // A line break becomes a backslash and an n, since one line of a script cannot hold a real
    // break.
    for (const Letter& letter : letters)
        reading += letter.character == '\n' ? U"\\n" : std::u32string{letter.character};
    return std::filesystem::path(reading).string();  // The standard library's one lasting way to UTF-8.
}

void ExpectText(Driver&, Arguments& arguments) {
    const std::string path = arguments.Word();
    const std::string expected = arguments.Text();
    const Label& label = PartOf<Label>(path, "label");
    // Either form will do: the text without its markup, or the label's raw text with it.
    if (Reading(label) != expected && label.GetText() != expected)
        throw Failure("{} reads \"{}\"", path, Reading(label));
}

// Makes both commands from one body. The message names the state that was found, which is the
// opposite of the expected one.
Command ExpectUsable(bool expected) {
    return [expected](Driver&, Arguments& arguments) {
        const std::string path = arguments.Word();
        if (PartOf<Control>(path, "control").IsUsable() == expected) return;
        throw Failure("{} is {}", path, expected ? "not interactable" : "interactable");
    };
}

// A usable button may read "buyBtn 120x48 at 200,310 enabled"; a widget without a name starts with
// a dash.
std::string Describe(const SceneObject& widget) {
    std::string line = NameOf(widget).empty() ? "-" : NameOf(widget);
    if (const auto* transform = widget.Get<RectTransform>()) {
        const Rect box = transform->CanvasBounds();
        line += fmt::format(" {:.0f}x{:.0f} at {:.0f},{:.0f}", box.Size().x, box.Size().y, box.min.x, box.min.y);
    }
    if (const auto* control = widget.Get<Control>()) line += control->IsUsable() ? " enabled" : " disabled";
    if (auto* label = widget.Get<Label>()) {
        line += fmt::format(" \"{}\"{}", Reading(*label), label->Overflows() ? " OVERFLOWS" : "");
    }
    return line;
}

/// Lists what has a name or a text, with its size and its lower left corner on the canvas.
void PrintTree(std::ostream& output, const SceneObject& widget, std::string indent) {
    if (!widget.ActiveSelf()) return;
    // A widget that fails this is left out, but its children are still visited: one may reach into
    // view from a parent that lies outside it.
    if (IsShown(widget) && (!NameOf(widget).empty() || widget.Get<Label>())) {
        output << indent << Describe(widget) << '\n';
        // Only a listed widget deepens the indent, and only for its own descendants, as each call
        // has its own copy.
        indent += "  ";
    }
    for (const SceneObject* child : widget.Children()) PrintTree(output, *child, indent);
}

void PrintWidgets(Driver& driver, Arguments& arguments) {
    if (!arguments.IsEmpty()) return PrintTree(driver.Output(), GetShownWidget(arguments.Word()), "");
    for (const Canvas* canvas : Canvas::All()) PrintTree(driver.Output(), canvas->Owner(), "");
}

}  // namespace

// The two-word keys work because RunLine adds a second word when the first alone is no command. A
// command named just "until", "expect" or "print" would cut these off.
void AddScreenCommands(CommandTable& commands) {
    commands["until shown"] = UntilShown;
    commands["until hidden"] = UntilHidden;
    // The lookup is the whole check, as it throws for a missing or hidden widget.
    commands["expect shown"] = [](Driver&, Arguments& arguments) { GetShownWidget(arguments.Word()); };
    commands["expect hidden"] = ExpectHidden;
    commands["expect text"] = ExpectText;
    commands["expect enabled"] = ExpectUsable(true);
    commands["expect disabled"] = ExpectUsable(false);
    commands["print widgets"] = PrintWidgets;
    commands["shot"] = [](Driver&, Arguments& arguments) { Renderer::SaveScreenshot(arguments.Text()); };
}

}  // namespace Ember::Playtest
