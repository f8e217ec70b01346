#pragma once
// PrivacyHyperText: the terms text of the consent dialog. Phrases registered with OnClick
// become clickable; only the first occurrence of each phrase in the current text is
// marked, in the phrase's colour, and a click on it calls the phrase's callback with the
// clicked text. The marks are rebuilt whenever the text changes.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/HyperText.h"

namespace zorbel {

class PrivacyHyperText : public engine::HyperText {
public:
    using ClickCallback = std::function<void(const std::string&)>;

    struct Entry {
        std::string ClickStr;
        engine::Color Color;
        ClickCallback Callback;
    };
    std::vector<Entry> entries;

    // Registers a phrase (ignored without a callback or with an empty phrase); the marks
    // follow at once.
    void OnClick(std::string clickStr, engine::Color color, ClickCallback onClick);
    // The same in the element's own text colour.
    void OnClick(std::string clickStr, ClickCallback onClick);
    // Drops every mark and every registered phrase.
    void RemoveListeners();

protected:
    void AddListeners() override;
};

}  // namespace zorbel
