/*
 * Builds a second UI object with the same sprite as an image, tinted with one colour, and keeps it
 * in step with the original. Start creates the copy and stores it in shadowImage, and Follow then
 * carries over pose and active state after each LateUpdate. The copy is not a child of its owner,
 * so OnDestroy has to remove it explicitly.
 */
#include "ui/ImageShadow.h"

#include "platform/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"

namespace zorbel {

void ImageShadow::Start() {
    if (!curImage) curImage = GetComponent<engine::Image>();
    engine::Image* image = curImage.Get();
    engine::GameObject* self = gameObject();
    if (!image || !self) {
        LogError("ImageShadow on '" + (self ? self->name() : std::string("?")) +
                 "' needs an image");
        return;
    }
    engine::GameObject* parent = self->parent();
    engine::GameObject* shadow = parent ? parent->CreateUIChild(self->name() + "_shadow")
                                        : self->world()->CreateUIObject(self->name() + "_shadow");
    auto* copy = shadow->AddComponent<engine::Image>();
    copy->sprite = image->sprite;
    copy->type = image->type;
    copy->color = shadowColor;
    // The copy must not take pointer hits meant for the image or for what lies beneath.
    copy->raycastTarget = false;
    if (engine::RectTransform* from = self->rectTransform()) {
        engine::RectTransform* to = shadow->rectTransform();
        // With both anchors on one point sizeDelta is the full size, so from->size() fits even if
        // the source stretches with its parent.
        to->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        to->pivot = from->pivot;
        to->sizeDelta = from->size();
    }
    shadowImage = copy;
    Follow();
    shadow->SetAsFirstSibling();
}

void ImageShadow::LateUpdate(float /*dt*/) {
    Follow();
}

void ImageShadow::Follow() {
    engine::Image* shadow = shadowImage.Get();
    engine::GameObject* self = gameObject();
    // shadowImage stays empty when Start gave up, and then there is nothing to move.
    if (!shadow || !self) return;
    engine::GameObject* object = shadow->gameObject();
    // With the default offset an image at (100, 50, 0) gets its shadow at (103, 53, 0).
    object->SetPosition(self->position() + offset);
    object->SetEulerAngles(self->eulerAngles());
    object->SetLocalScale(self->localScale());
    // The image may be hidden or shown: its shadow with it.
    if (object->activeSelf() != self->activeSelf()) object->SetActive(self->activeSelf());
}

void ImageShadow::OnDestroy() {
    LogInfo("Script was destroyed");
    if (engine::Image* shadow = shadowImage.Get()) shadow->gameObject()->Destroy();
}

}  // namespace zorbel
