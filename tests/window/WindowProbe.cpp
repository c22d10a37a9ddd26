/*
 * Opens a window with a button above a list and prints to standard output what real input does to
 * them: clicks, the list's offset when a drag ends, pauses and resumes. "ready" is printed last in
 * Start, once the handlers are connected and the list is filled, so a script can wait for it
 * before it sends input.
 */
#include <cstdio>

#include <fmt/core.h>

#include "engine/FrameLoop.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/ui/Widgets.h"

namespace Ember {
namespace {

void Report(const std::string& line) {
    std::puts(line.c_str());
    // A pipe is usually buffered in blocks, so without the flush a waiting script would get the
    // line late.
    std::fflush(stdout);
}

/// A button above a list. It reports what reaches them, for real-input.sh to read.
class Probe : public View {
public:
    Node Layout() override {
        return Box().Fill().Children({
            Clickable(Picture("ui/button_gold")).TopLeft(0, 0).Size(400, 200).Bind(FIELD(button)),
            List(Picture("ui/card").Fill(), 200).Fill(0, 400, 0, 0).Bind(FIELD(list)),
        });
    }

protected:
    void Start() override {
        button->onClick.Connect(*this, [] { Report("clicked"); });
        list->onEndDrag.Connect(*this, [this] { Report(fmt::format("dragged {:.0f}", list->Offset())); });
        list->Reload(100);
        Report("ready");
    }

    void OnApplicationPause(bool paused) override {
        // Only a pause raises the count: the second pause prints "paused 2" and the resume after
        // it "resumed 2".
        Report(fmt::format("{} {}", paused ? "paused" : "resumed", paused ? ++pauses : pauses));
    }

private:
    int pauses = 0;
    Handle<Button> button;
    Handle<ListView> list;
};

}  // namespace
}  // namespace Ember

int main() {
    using namespace Ember;
    Window window({.title = "Window probe"});
    Make<Probe>().Build(Canvas::Create("Canvas").Owner());
    RunMainLoop(window);
    ResetEngine();
}
