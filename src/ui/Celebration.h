#pragma once
// A short moment of praise over the game: a card that names what just happened (a prize
// won, an achievement claimed, a farm built) pops in, stays about a second and goes.
// Nothing of it takes a press: the screen behind keeps every tap, and the first touch
// (a press or a wheel turn anywhere) also sends the card away. A second moment replaces
// the first.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

namespace zorbel {

class Celebration : public engine::Component {
public:
    static constexpr float kSeconds = 1.2f;

    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> lineText;
    engine::Ref<engine::Image> icon;

    // The scene's celebration layer, or null (then moments pass without a card).
    static Celebration* Find(const engine::World* world);
    // Shows the card with `title` over `line`, and the picture at the resource path
    // `picture` above them when given.
    void Show(const std::string& title, const std::string& line, std::string_view picture = {});
    bool showing() const;

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void Hide();

    float left_ = 0;
    uint64_t seenInputs_ = 0;
};

}  // namespace zorbel
