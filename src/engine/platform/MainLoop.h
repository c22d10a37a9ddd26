#pragma once

namespace Ember {

class Window;

/// Feeds the window's events to the engine, and runs and shows frames at the target frame rate, until the application
/// quits, the window is closed or the process is told to end. No frame runs in the background.
/// It returns paused, so the pause callbacks have run however it ended.
void RunMainLoop(Window& window);

}  // namespace Ember
