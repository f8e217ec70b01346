#pragma once
// A screen showing each drawing building block once (--gallery), to look at them by eye
// or in a screenshot.
#include "platform/sdl/MainLoop.h"

namespace zorbel {

class Gallery final : public MainLoop {
public:
    explicit Gallery(MainLoopOptions options) : MainLoop(std::move(options)) {}

protected:
    void Update(double frameSeconds) override;
    void Draw() override;

private:
    double time_ = 0;
    bool toasted_ = false;
};

}  // namespace zorbel
