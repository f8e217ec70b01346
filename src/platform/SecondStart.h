#pragma once
// A second start of the game on a data folder in use asks the running game to bring its
// window to the front, then tells the player that the game is already running. The running
// game listens on its folder for as long as it holds the folder's lock. The request carries
// nothing but itself: no path, no command, nothing the running game acts on but the raise.
// On the page there is no one to ask (one tab plays, see the page's Web Locks).
#include <filesystem>
#include <memory>

#include "platform/RaisableWindow.h"

namespace zorbel {

class SecondStartListener {
public:
    virtual ~SecondStartListener() = default;
    // Takes what came since the last call (once a frame, on the main thread): valid requests
    // raise `window` once, with one log line; anything else is dropped with one line each.
    virtual void Serve(RaisableWindow& window) = 0;
};

// Listens on `folder`, whose lock this run holds; null where it cannot (with one log line
// saying why), and the game runs on without it.
std::unique_ptr<SecondStartListener> ListenForSecondStarts(const std::filesystem::path& folder);

// A second start on `folder`: asks the game running there to come forward. False when no one
// took the request (nothing listens, or this platform has no such thing).
bool AskRunningGameForward(const std::filesystem::path& folder);

}  // namespace zorbel
