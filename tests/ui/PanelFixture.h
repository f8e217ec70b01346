#pragma once
// A world with the framework's panel prefabs, the root UI layer with its manager and
// the English texts; the event bus is emptied around each test.
#include <string>

#include "UiEngineFixture.h"
#include "platform/engine/Engine.h"
#include "scenes/UiPrefabs.h"
#include "ui/EventManager.h"
#include "ui/Localization.h"
#include "ui/UIManager.h"

namespace zorbel::test {

class PanelFixture : public UiEngineFixture {
protected:
    void SetUp() override {
        UiEngineFixture::SetUp();
        EventManager::Instance().Release();
        store.SetString("systemLanguage", "English");
        world->CreateObject("Localization")->AddComponent<Localization>();
        RegisterUiPrefabs(world->resources());
        manager = BuildUiRoot(*world);
        root = manager->gameObject();
        world->Step(0.0f);
    }
    void TearDown() override {
        EventManager::Instance().Release();
        UiEngineFixture::TearDown();
    }
    // Frames of `seconds` in steps of a thirtieth of a second (the last one shorter).
    void Run(float seconds) {
        constexpr float kFrame = 1.0f / 30.0f;
        while (seconds > 1e-6f) {
            const float dt = seconds < kFrame ? seconds : kFrame;
            world->Step(dt);
            seconds -= dt;
        }
    }
    bool Click(engine::Component* c) {
        return world->pointerDispatcher().ClickObject(c->gameObject());
    }
    int ErrorsContaining(const std::string& part) const {
        int n = 0;
        for (const auto& e : errors) n += e.find(part) != std::string::npos;
        return n;
    }

    UIManager* manager = nullptr;
    engine::GameObject* root = nullptr;
};

}  // namespace zorbel::test
