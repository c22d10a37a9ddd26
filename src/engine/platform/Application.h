#pragma once

#include <string>

namespace Ember {

/// What the game may ask of the program that it runs in. All of it works without a window.
namespace Application {

/// "1.0.0".
std::string Version();

void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

/// Ends the program after this frame.
void Quit();
bool IsQuitting();

void SetScreenMaySleep(bool maySleep);
bool ScreenMaySleep();

/// Logs "Opening <url>", and hands it to the system's browser when a player is at the window.
void OpenUrl(const std::string& url);

/// The game went to the background or came back. A change raises every running component's `OnApplicationPause`.
void SetPaused(bool paused);
/// An advert is in front of the game, which pauses it in the same way whatever the window does meanwhile.
void SetCovered(bool covered);
/// For either reason. Frames go on behind an advert, which is drawn by them, but not in the background.
bool IsPaused();
bool IsInBackground();

/// Back to the moment of launch.
void Reset();

}  // namespace Application
}  // namespace Ember
