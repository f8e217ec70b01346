/*
 * Puts the text into one tip; without a text component it logs an error and the tip still runs its
 * course.
 */
#include "progression/TipPanelItem.h"

#include "platform/Log.h"
#include "platform/engine/GameObject.h"

namespace zorbel {

void TipPanelItem::Show(const std::string& content) {
    if (contentText) {
        contentText->SetText(content);
    } else {
        LogError("TipPanelItem '" + gameObject()->name() + "' has no text; the tip '" + content +
                 "' rises empty");
    }
}

}  // namespace zorbel
