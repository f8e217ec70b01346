#pragma once
// What the ad facade needs of the privacy-consent dialog: show it with two button labels
// and what accept and refuse do. The dialog component implements this next to its panel.
#include <functional>
#include <string>

namespace zorbel {

class ConsentDialog {
public:
    virtual ~ConsentDialog() = default;
    // An empty label keeps the layout's label.
    virtual void ShowPrivacyUI(std::string ok, std::string cancel, std::function<void()> onOk,
                               std::function<void()> onCancel) = 0;
};

}  // namespace zorbel
