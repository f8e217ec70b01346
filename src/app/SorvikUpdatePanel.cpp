/*
 * Fills the update notice from the service's answer and forwards its button presses. Start wires
 * each button once to a listener that looks up the stored callback at press time, so Show can swap
 * the callbacks on each call without touching the listeners. Show also picks the message, limits
 * it and sizes the scrolled content to fit.
 */
#include "app/SorvikUpdatePanel.h"

#include <algorithm>

#include "app/SorvikManager.h"
#include "platform/Log.h"
#include "ui/Localization.h"
#include "ui/TextHeight.h"

namespace zorbel {

void SorvikUpdatePanel::Start() {
    // The listeners hold this reference instead of a bare pointer and test it first, so a press
    // with no panel or no callback does nothing.
    engine::Ref<SorvikUpdatePanel> self(this);
    if (engine::Button* ok = okBtn.Get()) {
        ok->onClick.AddListener([self] {
            if (self && self->okCallBack) self->okCallBack();
        });
    }
    if (engine::Button* cancel = cancelBtn.Get()) {
        cancel->onClick.AddListener([self] {
            if (self && self->cancelCallBack) self->cancelCallBack();
        });
    }
}

void SorvikUpdatePanel::Show(const CheckUpdateData& cud, Callback okCB, Callback cancelCB) {
    if (engine::GameObject* root = uiRoot.Get()) {
        root->SetActive(true);
    } else {
        LogError("update notice without its root; nothing shown");
    }
    okCallBack = std::move(okCB);
    cancelCallBack = std::move(cancelCB);
    const std::string force = cud.result ? cud.result->force_update : std::string();
    if (engine::Button* cancel = cancelBtn.Get()) {
        // Any other value, including the empty one of an answer without a result, leaves the
        // cancel button as it was.
        if (force == "1") cancel->gameObject()->SetActive(false);
        if (force == "2") cancel->gameObject()->SetActive(true);
    }
    if (engine::Text* text = tipText.Get()) {
        const std::string tip = cud.result && !cud.result->tiptxt.empty()
                                    ? cud.result->tiptxt
                                    : Localization::Text(tipStr);
        text->SetText(CutToCharacters(tip, kMaxTipCharacters));
        if (engine::RectTransform* content = tipContent.Get()) {
            // At least the box: a short message stands in its middle, as it always did.
            const engine::GameObject* box = content->gameObject()->parent();
            const float view = box && box->rectTransform() ? box->rectTransform()->rect().height
                                                           : content->sizeDelta.y;
            const float width = text->gameObject()->rectTransform()->rect().width;
            // Measured after the cut, so the limit bounds the height too: with a box of 400, an
            // estimate of 250 gives 400 and one of 900 gives 900.
            content->sizeDelta.y =
                std::max(view, EstimatedTextHeight(text->text(), text->fontSize, width));
        }
    }
}

}  // namespace zorbel
