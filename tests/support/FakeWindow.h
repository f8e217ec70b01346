#pragma once
// A window that counts how often it was asked to come to the front.
#include "platform/RaisableWindow.h"

namespace zorbel::testing {

class FakeWindow : public RaisableWindow {
public:
    explicit FakeWindow(bool shown = true) : shown_(shown) {}
    bool Raise() override {
        ++raises;
        return shown_;
    }
    int raises = 0;

private:
    bool shown_;  // false: a headless run, nothing to raise
};

}  // namespace zorbel::testing
