/*
 * Fills the research list for the chosen tab and keeps the tab highlights, tint and farm emblem in
 * step with it. Show and OnTab set curScienceType first, because UpdateItemList and UpdateTabBtn
 * both read it. UpdateItemList gathers the items, hides the existing rows and binds one row to
 * each item through RowAt. After a purchase UpdateBtn refreshes just the buttons, without binding
 * the rows again.
 */
#include "economy/SciencePanel.h"

#include <algorithm>
#include <string>

#include "economy/FactoryNormalScience.h"
#include "economy/GameManager.h"
#include "economy/ScienceData.h"
#include "economy/ScienceItem.h"
#include "economy/ScienceManager.h"
#include "platform/Log.h"
#include "platform/engine/World.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/UtilObjects.h"

namespace zorbel {

namespace {
void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}
}  // namespace

void SciencePanel::Init() {
    BasePanelUI::Init();
    // The template is only a source for copies and must not appear as a row itself;
    // ScienceItem::Init switches each bound row on.
    if (itemTemplate && itemTemplate->gameObject()) itemTemplate->gameObject()->SetActive(false);
}

void SciencePanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    if (normalTab) normalTab->onClick.AddListener([this] { OnTab(ScienceType::Normal); });
    if (diamondTab) diamondTab->onClick.AddListener([this] { OnTab(ScienceType::Diamond); });
    if (btnClose) {
        btnClose->onClick.AddListener([this] {
            SoundManager::Play("Button");
            Hide();
        });
    }
}

void SciencePanel::Show(ScienceType tab) {
    curScienceType = tab;
    // Filled before the base class shows the screen, so that it opens with this tab's rows and not
    // those of the last visit.
    UpdateItemList();
    UpdateTabBtn();
    BasePanelUI::Show();
    SetText(normalTabName, Localization::Text("tabNormal"));
    SetText(diamondTabName, Localization::Text("tabDiamond"));
    SetText(titleText, Localization::Text("title_science"));
}

FactoryType SciencePanel::ShownFactory() {
    const GameManager* game = GameManager::Instance();
    if (const auto* farm = game ? As<IFactoryPanel>(game->factoryPanel) : nullptr) {
        return farm->CurFactoryType();
    }
    return FactoryType::Chicken;
}

ScienceItem* SciencePanel::RowAt(size_t index) {
    // Grows the list until the index exists: with four rows, index 4 adds one, named Item4. Panel
    // and button are wired once, at creation; later use of the row goes through Init alone. If a
    // copy can't be made the caller gets null and the earlier rows stay usable.
    while (itemList.size() <= index) {
        auto* row = Util::CreateItem<ScienceItem>(itemTemplate.Get(), gridTsf.Get());
        if (!row) return nullptr;
        row->gameObject()->SetName("Item" + std::to_string(itemList.size()));
        row->panel = this;
        row->BtnEvent();
        itemList.emplace_back(row);
    }
    return itemList[index].Get();
}

void SciencePanel::UpdateItemList() {
    curDataList.clear();
    const ScienceManager* science = ScienceManager::Instance();
    if (!science) {
        LogError("Research screen: no research loaded; nothing to show");
    } else if (curScienceType == ScienceType::Normal) {
        if (const FactoryNormalScience* farm = science->GetFactoryScience(ShownFactory())) {
            for (const auto& item : farm->normalList) curDataList.push_back(item.get());
        }
    } else {
        for (const auto& item : science->diamondScienceList) curDataList.push_back(item.get());
    }
    // Every row is hidden first and Init shows the ones in use again, so going from five normal
    // items to four diamond ones leaves the fifth row hidden.
    for (const auto& row : itemList) {
        if (row && row->gameObject()) row->gameObject()->SetActive(false);
    }
    for (size_t i = 0; i < curDataList.size(); ++i) {
        if (ScienceItem* row = RowAt(i)) row->Init(curDataList[i]);
    }
    // The height depends on the number of items, so this has to follow the filling of curDataList.
    FitRows();
}

void SciencePanel::FitRows() {
    engine::GridLayoutGroup* layout = grid.Get();
    if (!layout || rowHeight <= 0) return;
    float height = rowHeight;
    const size_t rows = curDataList.size();
    // With no rows, rows - 1 would wrap round as an unsigned number and the division below would
    // be by zero.
    if (curScienceType == ScienceType::Diamond && rows > 0 && listHeight > 0) {
        const float room = listHeight - layout->padding.top - layout->padding.bottom -
                           layout->spacing.y * static_cast<float>(rows - 1);
        // Four rows in a list 1000 high, with 40 of padding and three gaps of 20, have 900 to
        // share, 225 each; a tallestRow of 200 cuts that to 200. The inner max keeps the upper
        // bound from falling below the lower one, as std::clamp requires: with tallestRow left at
        // 0 the height is rowHeight.
        height =
            std::clamp(room / static_cast<float>(rows), rowHeight, std::max(rowHeight, tallestRow));
    }
    layout->cellSize.y = height;
    layout->SetLayout();
}

void SciencePanel::UpdateTabBtn() {
    const bool normal = curScienceType == ScienceType::Normal;
    // What the shown kind of research keeps through a farm's level-up.
    SetText(normalScienceTip,
            Localization::Text(normal ? "normalScienceTip" : "diamondScienceTip"));
    if (normalSelect) normalSelect->gameObject()->SetActive(normal);
    if (diamondSelect) diamondSelect->gameObject()->SetActive(!normal);
    const engine::Image* shown = normal ? normalSelect.Get() : diamondSelect.Get();
    if (bgImage && shown) bgImage->color = shown->color;

    const FactoryType farm = ShownFactory();
    // Diamond research belongs to no farm, so its tab shows no emblem.
    if (iconChicken) iconChicken->gameObject()->SetActive(normal && farm == FactoryType::Chicken);
    if (iconDuck) iconDuck->gameObject()->SetActive(normal && farm == FactoryType::Duck);
    if (iconGoose) iconGoose->gameObject()->SetActive(normal && farm == FactoryType::Goose);
}

void SciencePanel::UpdateBtn() {
    for (const auto& row : itemList) {
        // Hidden rows may still point to items of the other tab. They can be skipped, because Init
        // updates the button when a row is used again.
        if (row && row->gameObject() && row->gameObject()->activeSelf()) row->UpdateBtn();
    }
}

void SciencePanel::OnTab(ScienceType tab) {
    SoundManager::Play("Button");
    // Pressing the open tab still clicks, but the list is not rebuilt.
    if (tab == curScienceType) return;
    curScienceType = tab;
    UpdateItemList();
    UpdateTabBtn();
}

}  // namespace zorbel
