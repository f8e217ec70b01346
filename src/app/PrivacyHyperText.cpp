/*
 * Keeps the registered phrases in entries and derives the clickable ranges from them, so the marks
 * can be made again for a new text.
 */
#include "app/PrivacyHyperText.h"

namespace zorbel {

void PrivacyHyperText::OnClick(std::string clickStr, engine::Color color, ClickCallback onClick) {
    if (!onClick || clickStr.empty()) return;
    entries.push_back({std::move(clickStr), color, std::move(onClick)});
    RebuildClickableRanges();
}

void PrivacyHyperText::OnClick(std::string clickStr, ClickCallback onClick) {
    OnClick(std::move(clickStr), color, std::move(onClick));
}

void PrivacyHyperText::RemoveListeners() {
    ClearClickableRanges();
    // Phrases left in entries would be marked again at the next rebuild.
    entries.clear();
}

void PrivacyHyperText::AddListeners() {
    const std::string& current = text();
    for (const Entry& entry : entries) {
        // Position and length count bytes, not characters, which matters for Chinese phrases.
        const size_t at = current.find(entry.ClickStr);
        if (at == std::string::npos) continue;
        AddClickableRange(at, entry.ClickStr.size(), entry.Color, entry.Callback);
    }
}

}  // namespace zorbel
