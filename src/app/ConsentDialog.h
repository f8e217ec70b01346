#pragma once
// What the ad facade needs of the privacy-consent dialog: show it with two button labels
// and what accept and refuse do. The dialog component implements this next to its panel.
#include <functional>
#include <string>
#include <string_view>

namespace zorbel {

class ConsentDialog {
public:
    // Language keys of the two labels ("同意", "拒绝" in Chinese).
    static constexpr std::string_view kAgreeKey = "privacy_agree";
    static constexpr std::string_view kRefuseKey = "privacy_refuse";

    virtual ~ConsentDialog() = default;
    // An empty label keeps the layout's label.
    virtual void ShowPrivacyUI(std::string ok, std::string cancel, std::function<void()> onOk,
                               std::function<void()> onCancel) = 0;
};

}  // namespace zorbel
