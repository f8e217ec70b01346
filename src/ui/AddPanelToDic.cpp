/*
 * Waits RegisterDelay seconds after Start, then hands each listed panel to the panel manager under
 * its object's name.
 */
#include "ui/AddPanelToDic.h"

#include <string>

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "ui/UIManager.h"

namespace zorbel {

void AddPanelToDic::Start() {
    Invoke("Add2Dic", RegisterDelay, [this] { Add2Dic(); });
}

void AddPanelToDic::Add2Dic() {
    if (panelList.empty()) return;
    UIManager* manager = UIManager::Instance();
    // Without a manager nothing is registered, and no further attempt is scheduled.
    if (!manager) return;
    for (size_t i = 0; i < panelList.size(); ++i) {
        BasePanelUI* panel = panelList[i].Get();
        // A missing entry is logged by its index and skipped, so later panels are still
        // registered.
        if (!panel || !panel->gameObject()) {
            LogError("AddPanelToDic: panel " + std::to_string(i) + " of the list is missing");
            continue;
        }
        const std::string name = panel->gameObject()->name();
        manager->AddPanel(name, panel);
        LogInfo("add panel + " + name);
    }
}

}  // namespace zorbel
