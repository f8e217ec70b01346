/*
 * Runs a timed praise card. Show fills it in, starts the countdown and plays the scale-in; Update
 * then hides it when the time runs out or the dispatcher's input count moves. A positive left_
 * marks a running card, so Show sets it and Hide zeroes it.
 */
#include "ui/Celebration.h"

#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/World.h"
#include "ui/Flourish.h"

namespace zorbel {

Celebration* Celebration::Find(const engine::World* world) {
    return world ? world->FindObjectOfType<Celebration>() : nullptr;
}

void Celebration::Start() {
    // A card opened by a Show that came before Start stays up.
    if (card && !showing()) card->SetActive(false);
}

bool Celebration::showing() const {
    return card && card->activeSelf() && left_ > 0;
}

void Celebration::Show(const std::string& title, const std::string& line,
                       std::string_view picture) {
    engine::GameObject* object = card.Get();
    engine::World* w = world();
    if (!object || !w) return;
    if (titleText) titleText->SetText(title);
    if (lineText) lineText->SetText(line);
    if (icon) {
        // Without a sprite the icon's object is switched off, so no blank image is left.
        icon->sprite = picture.empty() ? std::nullopt : w->resources().LoadPicture(picture);
        icon->gameObject()->SetActive(icon->sprite.has_value());
    }
    // Over the screens opened since the scene was built.
    if (gameObject()) gameObject()->SetAsLastSibling();
    object->SetActive(true);
    left_ = kSeconds;
    // Input counted up to here leaves the card up; any change after it hides the card.
    seenInputs_ = w->pointerDispatcher().inputCount();
    Flourish::CardIn(*object);
}

void Celebration::Hide() {
    left_ = 0;
    if (card && card->activeSelf()) card->SetActive(false);
}

void Celebration::Update(float dt) {
    if (left_ <= 0) return;
    engine::World* w = world();
    // The touch that skips the card is the screen's too.
    if (w && w->pointerDispatcher().inputCount() != seenInputs_) {
        Hide();
        return;
    }
    left_ -= dt;
    if (left_ <= 0) Hide();
}

}  // namespace zorbel
