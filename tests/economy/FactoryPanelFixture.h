#pragma once
// The farm screen in a headless main scene: the real screen as built for the game, the
// game controller with stand-ins for the screens and managers above the economy, the
// language files and sound through SDL's dummy driver. Buttons are pressed by their
// object path through the event system, as a player's touch would press them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "economy/FactoryOpenItem.h"
#include "economy/FactoryPanel.h"
#include "economy/FactoryUpgradeItem.h"
#include "economy/UnitItem.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/ScrollRect.h"
#include "platform/sdl/AudioDevice.h"
#include "scenes/FactoryPanelBuilder.h"
#include "scenes/UiPrefabs.h"
#include "support/SoundWorldFixture.h"
#include "ui/SoundManager.h"
#include "ui/UConst.h"
#include "ui/UIManager.h"

namespace zorbel::testing {

using engine::GameObject;
using FT = FactoryType;

class FakeFlyCoin : public engine::Component, public IFlyCoinPanel {
public:
    std::vector<std::pair<MoneyType, engine::Vector3>> bursts;
    void ShowFlyMoney(MoneyType type, engine::Vector3 at) override {
        bursts.emplace_back(type, at);
    }
};

class CountingGuide : public engine::Component, public IGuide {
public:
    int triggers = 0;
    void InitGuideManager() override {}
    int CurGuideIndex() const override { return 0; }
    void TriggerGuide() override { ++triggers; }
};

class FactoryPanelTest : public SoundWorldFixture {
protected:
    static constexpr float kFrame = 0.1f;

    // The scene as the game builds it, then its first frame (start-up shows the screen)
    // and the frame after the screen's cell-size delay.
    void Boot() {
        world->CreateObject("Localization")->AddComponent<Localization>();
        sound = world->CreateObject("SoundManager")->AddComponent<SoundManager>();
        RegisterUiPrefabs(world->resources());
        UIManager* ui = BuildUiRoot(*world);
        panelObject = BuildFactoryPanel(*ui->gameObject());
        panel = panelObject->GetComponent<FactoryPanel>();
        game = world->CreateObject("GameManager")->AddComponent<GameManager>();
        missions = world->CreateObject("MissionManager")->AddComponent<FakeMissions>();
        guide = world->CreateObject("GuideManager")->AddComponent<CountingGuide>();
        advert = world->CreateObject("SDKManager")->AddComponent<HeldAdvert>();
        fly = world->CreateObject("FlyCoinPanel")->AddComponent<FakeFlyCoin>();
        main = world->CreateObject("MainPanel")->AddComponent<FakeMainPanel>();
        main->journal = &journal;
        game->factoryPanel = panel;
        game->flyCoinPanel = fly;
        game->mainPnael = main;
        world->Step(0.0f);
        world->Step(0.05f);
    }

    // The app ends and starts again on the same saved state.
    void Restart() {
        world.reset();
        world = std::make_unique<engine::World>();
        Boot();
    }

    GameObject* Find(const std::string& path) const {
        GameObject* object = panelObject->FindChild(path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    bool Active(const std::string& path) const {
        GameObject* object = Find(path);
        return object && object->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) const {
        GameObject* object = Find(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        EXPECT_NE(text, nullptr) << path;
        return text ? text->text() : std::string();
    }
    engine::Color TintOf(const std::string& path) const {
        GameObject* object = Find(path);
        auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
        EXPECT_NE(image, nullptr) << path;
        return image ? image->color : engine::Color{};
    }
    // Presses like a touch: down and up on the object's centre, after a frame so the
    // layout is current.
    void Click(const std::string& path) {
        // Two frames: the list's layout, then its scroll clamp.
        world->Step(0.0f);
        world->Step(0.0f);
        GameObject* object = Find(path);
        ASSERT_TRUE(world->pointerDispatcher().ClickObject(object))
            << path << ": " << (errors.empty() ? std::string() : errors.back());
    }
    // Scrolls the list to its end, where the build items are.
    void ScrollToEnd() {
        world->Step(0.0f);
        Find("Root/List")->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(0.0f);
    }
    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) world->Step(kFrame);
    }
    int Ticks() const { return 180 - game->curFlyRewardTriggerTime; }

    // The effects played since the last ClearSounds, in order.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> played;
        for (AudioChannel* channel : sound->audioChannels) {
            if (channel->Clip()) {
                played.push_back(std::filesystem::path(channel->Clip()->Path()).stem().string());
            }
        }
        return played;
    }
    void ClearSounds() { sound->ClearAllAudioClip(); }

    FactoryData& Farm(FT ft) { return *game->GetFactoryData(ft); }
    engine::Image* EggCD(int row) {
        return Find("Root/List/Viewport/Content/Unit" + std::to_string(row) + "/EggCD")
            ->GetComponent<engine::Image>();
    }
    void BuyLines(int farm, int count) {
        for (int i = 0; i < count; ++i)
            store.SetInt(UConst::Key(UConst::Key_UnitLevel, farm, i), 1);
    }

    static std::string Row(int i) { return "Root/List/Viewport/Content/Unit" + std::to_string(i); }
    static constexpr const char* kUpgradeItem = "Root/List/Viewport/Content/UpgradeItem";
    static constexpr const char* kOpenItem = "Root/List/Viewport/Content/OpenItem";

    SoundManager* sound = nullptr;
    GameObject* panelObject = nullptr;
    FactoryPanel* panel = nullptr;
    GameManager* game = nullptr;
    FakeMissions* missions = nullptr;
    CountingGuide* guide = nullptr;
    HeldAdvert* advert = nullptr;
    FakeFlyCoin* fly = nullptr;
    FakeMainPanel* main = nullptr;
    Journal journal;
};

}  // namespace zorbel::testing
