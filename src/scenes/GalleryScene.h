#pragma once
// The widget gallery (--gallery): every kind of widget on one screen, with stable object
// names so that scripts and tests address them by path, e.g. "Gallery/Board/PressButton".
#include <string>
#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/HyperText.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/UConst.h"

namespace zorbel {

// Counts the presses of the gallery's button, shows the count and keeps it in the saved
// state, so that it goes on across runs.
class GalleryController : public engine::Component {
public:
    static constexpr std::string_view kPressesKey = UConst::Key_GalleryPresses;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> status;

    int presses() const { return presses_; }
    void Press();
    // Back to no presses (the clickable text's "reset").
    void Reset();
    void Show(const std::string& message);

protected:
    void Start() override;

private:
    int presses_ = 0;
};

// The gallery's clickable text: "reset" clears the count, "《说明》" shows a notice.
class GalleryLink : public engine::HyperText {
public:
    engine::Ref<GalleryController> controller;

protected:
    void AddListeners() override;
};

}  // namespace zorbel
