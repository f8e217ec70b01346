#pragma once
// The real main scene, headless, with a fake clock, store and random source, and
// stand-ins for the screens and managers that the main screen calls but that come later
// (shop, research, achievements, missions, wheel, settings, free offer, game tips, the
// tutorial). The saved state starts past the tutorial. Stand-ins write their calls to one journal
// ("shop.UpdateMoneyText", ...).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/GameManager.h"
#include "economy/UpwardInterfaces.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "progression/MainPanel.h"
#include "progression/MainPanelButton.h"
#include "progression/MainPanelInterfaces.h"
#include "progression/NewsPanel.h"
#include "progression/TipPanel.h"
#include "scenes/MainScene.h"
#include "support/PlatformFixture.h"
#include "ui/BasePanelUI.h"

namespace zorbel::testing {

using Journal = std::vector<std::string>;

class Noting {
public:
    Journal* journal = nullptr;

protected:
    void Note(const std::string& line) const {
        if (journal) journal->push_back(line);
    }
};

// A screen opened with plain Show() (settings, mission screen, lucky wheel).
class FakeScreen : public BasePanelUI, public Noting {
public:
    std::string label;
    using BasePanelUI::Show;
    void Show() override { Note(label + ".Show"); }
};

class FakeShop : public FakeScreen, public IShopPanel {
public:
    void UpdateMoneyText() override { Note("shop.UpdateMoneyText"); }
    void UpdateDiamondText() override { Note("shop.UpdateDiamondText"); }
};

class FakeScience : public engine::Component, public Noting, public ISciencePanel {
public:
    void Show(ScienceType tab) override {
        Note(std::string("science.Show ") + (tab == ScienceType::Normal ? "Normal" : "Diamond"));
    }
};

class FakeAchievementScreen : public engine::Component, public Noting, public IAchievementPanel {
public:
    void Show(FactoryType ft) override {
        Note("achievement.Show " + std::to_string(static_cast<int>(ft)));
    }
};

class FakeFreeOffer : public engine::Component, public Noting, public IFreeCoinDiamondPanel {
public:
    void Show(MainPanelButtonType offer) override {
        Note("free.Show " + std::to_string(static_cast<int>(offer)));
    }
};

class FakeGameTipScreen : public engine::Component, public Noting, public IGameTipPanel {
public:
    void ShowNextGameTip() override { Note("gametip.Show"); }
};

class FakeFarmScreen : public engine::Component, public IFactoryPanel {
public:
    FactoryType shown = FactoryType::Chicken;
    void Show() override {}
    void UpdateItemList() override {}
    void UpdateFactoryOPSpeed() override {}
    void UpdateUnGetMoney() override {}
    FactoryType CurFactoryType() const override { return shown; }
};

class FakeGuide : public engine::Component, public IGuide {
public:
    int step = 0;
    void InitGuideManager() override {}
    int CurGuideIndex() const override { return step; }
    void TriggerGuide() override {}
};

class FakeMissionSlots : public engine::Component, public IMissionSlots {
public:
    bool finished[kSlotCount] = {false, false, false};
    bool IsMissionFinished(int slot) const override { return finished[slot]; }
};

class FakeAchievementCounts : public engine::Component, public IAchievementRedPoints {
public:
    std::map<FactoryType, int> counts;
    int RedPointCount(FactoryType ft) override { return counts[ft]; }
};

class MainSceneFixture : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // A player past the tutorial, whose overlay would cover the screens; tests of the
        // tutorial itself store the step they start at.
        store.SetInt("guideIndex", 21);
        world = std::make_unique<engine::World>();
        world->RegisterScene("Main", BuildMainScene);
    }
    void TearDown() override {
        world.reset();
        PlatformFixture::TearDown();
    }

    // Loads the scene; `before` runs between the build and the first frame (stand-ins
    // added there exist when the controller starts). Then runs the first frame.
    template <class F>
    void Boot(F before) {
        ASSERT_TRUE(world->LoadScene("Main"));
        game = world->FindObjectOfType<GameManager>();
        ASSERT_NE(game, nullptr);
        main = world->FindObjectOfType<MainPanel>(true);
        ASSERT_NE(main, nullptr);
        before();
        world->Step(0.0f);
    }
    void Boot() {
        Boot([] {});
    }

    template <class T>
    T* Add(const char* name) {
        T* c = world->CreateObject(name)->AddComponent<T>();
        if constexpr (std::is_base_of_v<Noting, T>) c->journal = &journal;
        return c;
    }
    // Takes the scene's tutorial out (between the build and the first frame): nothing
    // finds it, and it shows nothing.
    void RemoveGuide() {
        if (engine::GameObject* real = world->Find("GuideManager")) real->SetActive(false);
    }
    // A stand-in tutorial at `step` in place of the scene's own.
    FakeGuide* AddGuide(int step) {
        RemoveGuide();
        FakeGuide* g = Add<FakeGuide>("FakeGuideManager");
        g->step = step;
        return g;
    }

    // An object under the root UI layer by its path there, hidden ones included.
    engine::GameObject* Object(const std::string& path) const {
        engine::GameObject* canvas = world->Find("UIRootCanvas");
        engine::GameObject* o = canvas ? canvas->FindChild(path) : nullptr;
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    std::string TextAt(const std::string& path) const {
        engine::GameObject* o = Object(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<no text at " + path + ">";
    }
    bool Active(const std::string& path) const {
        engine::GameObject* o = Object(path);
        return o && o->activeInHierarchy();
    }
    // Presses like a player: hit-tested at the object's centre.
    bool Press(const std::string& path) {
        return world->pointerDispatcher().ClickObject(Object(path));
    }

    // One second of both clocks: the device clock and frame time.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) {
            clock.AdvanceSeconds(1);
            world->Step(1.0f);
        }
    }
    int JournalCount(const std::string& line) const {
        int n = 0;
        for (const auto& l : journal) n += l == line;
        return n;
    }

    std::unique_ptr<engine::World> world;
    Journal journal;
    GameManager* game = nullptr;
    MainPanel* main = nullptr;
};

}  // namespace zorbel::testing
