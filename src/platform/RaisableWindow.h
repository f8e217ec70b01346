#pragma once
// The game's window as a second start sees it: something to bring to the front.
namespace zorbel {

class RaisableWindow {
public:
    virtual ~RaisableWindow() = default;
    // Restores the window when it is minimised and puts it in front of the others; false
    // when there is no window to raise (headless).
    virtual bool Raise() = 0;
};

}  // namespace zorbel
