/*
 * Lists one farm's achievements in rows copied from a template when first needed and reused
 * afterwards. Show stores the farm, and UpdateItemList then points the rows at that farm's data,
 * so one set of rows serves every farm. Closing the panel refreshes the main screen's badge, since
 * claims made here change its count.
 */
#include "progression/AchievementPanel.h"

#include <string>

#include "economy/GameManager.h"
#include "progression/AchievementItem.h"
#include "progression/AchievementManager.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/UtilObjects.h"

namespace zorbel {

void AchievementPanel::Init() {
    BasePanelUI::Init();
    if (itemTemplate && itemTemplate->gameObject()) itemTemplate->gameObject()->SetActive(false);
}

void AchievementPanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    if (!btnClose) return;
    btnClose->onClick.AddListener([this] {
        SoundManager::Play("Button");
        Hide();
        const GameManager* game = GameManager::Instance();
        if (auto* main = game ? As<IMainPanel>(game->mainPnael) : nullptr) {
            main->UpdateAchievementRedPoint();
        }
    });
}

void AchievementPanel::Show(FactoryType factoryType) {
    curFactoryType = factoryType;
    if (titleText) titleText->SetText(Localization::Text("title_achievement"));
    BasePanelUI::Show();
    UpdateItemList();
}

void AchievementPanel::UpdateItemList() {
    const AchievementManager* achievements = AchievementManager::Instance();
    if (!achievements) return;
    const auto& list = achievements->GetAchievementDataList(curFactoryType);
    for (size_t i = 0; i < list.size(); ++i) {
        // The first showing of four entries makes Item0 to Item3, and later ones make none. Rows
        // past the list's end would keep their old content; InitData gives every farm the same
        // number of entries.
        while (itemList.size() < i + 1) {
            auto* row = Util::CreateItem<AchievementItem>(itemTemplate.Get(), gridTsf.Get());
            // Without a row the list cannot grow, so the filling ends here.
            if (!row) return;
            row->gameObject()->SetName("Item" + std::to_string(itemList.size()));
            row->BtnEvent();
            itemList.emplace_back(row);
        }
        itemList[i]->Init(list[i].get());
    }
}

}  // namespace zorbel
