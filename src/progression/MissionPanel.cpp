/*
 * Connects three mission rows to the mission manager's slots and keeps them current. Init gives
 * each row its way back to this screen before wiring its buttons; each refresh then hands the rows
 * their slots, and they in turn settle canGetBtn for the tutorial.
 */
#include "progression/MissionPanel.h"

#include "economy/GameManager.h"
#include "platform/engine/World.h"
#include "progression/MainPanel.h"
#include "progression/MissionItem.h"
#include "progression/MissionManager.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"

namespace zorbel {

void MissionPanel::Init() {
    BasePanelUI::Init();
    for (MissionItem* row : {missionItem1.Get(), missionItem2.Get(), missionItem3.Get()}) {
        if (!row) continue;
        row->panel = this;
        row->BtnEvent();
    }
    if (btnClose) {
        btnClose->onClick.AddListener([this] {
            SoundManager::Play("Button");
            Hide();
            const GameManager* game = GameManager::Instance();
            if (auto* main = game ? As<MainPanel>(game->mainPnael) : nullptr) {
                main->UpdateMissionRedPoint();
            }
        });
    }
}

void MissionPanel::Show() {
    BasePanelUI::Show();
    UpdateMissionItem();
    if (titleText) titleText->SetText(Localization::Text("title_Mission"));
}

void MissionPanel::UpdateMissionItem() {
    // Cleared before the rows run, so a button from an earlier refresh can't outlive its finished
    // mission.
    canGetBtn = nullptr;
    MissionManager* missions = MissionManager::Instance();
    if (missions) {
        const engine::Ref<MissionItem>* rows[] = {&missionItem1, &missionItem2, &missionItem3};
        for (int slot = 1; slot <= 3; ++slot) {
            // Slot ids start at 1 and the array at 0: slot 3 goes to rows[2].
            if (MissionItem* row = rows[slot - 1]->Get()) row->UpdateItem(missions->Slot(slot));
        }
    }
    if (IGuide* guide = guide_.Get(world())) guide->TriggerGuide();
}

}  // namespace zorbel
