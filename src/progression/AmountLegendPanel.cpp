/*
 * Builds the text of a legend for the amount letters and keeps it in the current language. Show
 * writes the title, intro and rows before the base screen opens, and a language event runs the
 * same UpdateText again while the component is enabled. The unit names come from
 * BigAmount::MagnitudeName, so only the choice of rows and the words for the four named steps are
 * kept here.
 */
#include "progression/AmountLegendPanel.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "economy/BigAmount.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/UConst.h"

namespace zorbel {

namespace {

// Registering and unregistering both build their handler here, so they name the same method on the
// same panel.
EventHandler Handler(AmountLegendPanel* panel) {
    return EventHandler::Of<&AmountLegendPanel::OnLanguageChange>(panel);
}

// Magnitudes shown, 0 for a "…" line: the four named ones, the first letters, the last
// single letter, then the first double letters.
constexpr std::array<std::int32_t, 11> kRows{1, 2, 3, 4, 5, 6, 0, 30, 31, 32, 0};

// The word for the four named steps ("thousand" …); empty for letters.
std::string_view NameKey(std::int32_t magnitude) {
    switch (magnitude) {
        case 1:
            return "legend_K";
        case 2:
            return "legend_M";
        case 3:
            return "legend_B";
        case 4:
            return "legend_T";
        default:
            return {};
    }
}

}  // namespace

std::string AmountLegendPanel::LegendRows() {
    std::string rows;
    for (const std::int32_t m : kRows) {
        if (!rows.empty()) rows += '\n';
        if (m == 0) {
            rows += "…";
            continue;
        }
        // Each row explains a unit by the one a step below it: row 2 puts the name of 2 beside the
        // name of 1. The smallest row that gets here is 1, so m - 1 does not fall below 0.
        const std::string unit = BigAmount::MagnitudeName(m);
        const std::string before = BigAmount::MagnitudeName(m - 1);
        const std::string_view key = NameKey(m);
        // An empty key means a letter without a word of its own: 4 takes "legend_named" with the
        // text of "legend_T", 5 takes "legend_letter".
        rows += key.empty()
                    ? Localization::Format("legend_letter", unit, before)
                    : Localization::Format("legend_named", unit, before, Localization::Text(key));
    }
    return rows;
}

void AmountLegendPanel::OnEnable() {
    EventManager::Instance().Register(UConst::Event_LanguageChanage, Handler(this));
}

// A language change while disabled is not heard here; Show rewrites the texts on the next opening.
void AmountLegendPanel::OnDisable() {
    EventManager::Instance().UnRegister(UConst::Event_LanguageChanage, Handler(this));
}

void AmountLegendPanel::OnLanguageChange(const std::any& /*sender*/, const Event& /*e*/) {
    UpdateText();
}

void AmountLegendPanel::UpdateText() {
    if (titleText) titleText->SetText(Localization::Text("legend_title"));
    if (introText) introText->SetText(Localization::Text("legend_intro"));
    if (rowsText) rowsText->SetText(LegendRows());
}

void AmountLegendPanel::Show() {
    UpdateText();
    BasePanelUI::Show();
    SetAsLast();
}

void AmountLegendPanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    if (btnClose) {
        btnClose->onClick.AddListener([this] {
            SoundManager::Play("Button");
            Hide();
        });
    }
    // These buttons belong to other screens, so an empty entry is skipped and the rest are still
    // bound.
    for (const engine::Ref<engine::Button>& open : openBtns) {
        if (!open) continue;
        open->onClick.AddListener([this] {
            SoundManager::Play("Button");
            Show();
        });
    }
}

}  // namespace zorbel
