#pragma once
// The boot scene (without the intro) in front of a stand-in main scene with the trigger,
// talking to the local stand-in for the store's services through the real libcurl client,
// whose answers come back through the world's main-thread queue.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "AppFixture.h"
#include "app/SorvikManager.h"
#include "app/SorvikManagerTrigger.h"
#include "app/SorvikUpdatePanel.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/http/CurlHttpClient.h"
#include "scenes/BootScene.h"
#include "support/FakeVideoDecoder.h"
#include "support/SorvikTestService.h"
#include "support/TempFolder.h"
#include "ui/EventManager.h"
#include "ui/UConst.h"

namespace zorbel::testing {

inline constexpr const char* kServiceKey = "Zr7k2Qp9Lm4Tx8Vb";
inline constexpr const char* kServiceTag = "q7Z";

class SorvikServicesFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        SetAndroidCompanion(&companion);
        companion.channel = "Sorvik";
        http = std::make_unique<CurlHttpClient>(HttpSettings{1, 1.5}, [this](auto fn) {
            if (world) world->mainThreadQueue().Post(std::move(fn));
        });
        SetHttpClient(http.get());
        EventManager::Instance().Register(
            UConst::Event_SorvikLogicFinish,
            EventHandler::Bind(this, 2, [this](auto&, auto&) { ++finishes; }));
        world->RegisterScene("Main", [](engine::Scene& scene) {
            scene.CreateObject("SorvikManagerTrigger")->AddComponent<SorvikManagerTrigger>();
        });
        settings.skipIntro = true;
        settings.sharedStorageRoot = shared.Path();
        settings.services.checkUpdateUrl = service.CheckUpdateUrl();
        settings.services.checkUpdateKey = kServiceKey;
        settings.services.activityKeyUrl = service.ActivityKeyUrl();
        settings.services.activityKeyTag = kServiceTag;
        service.SetUpdateBody(R"({"code":"100","result":{"force_update":"-1"}})");
    }
    void TearDown() override {
        SetHttpClient(nullptr);
        http.reset();
        EventManager::Instance().UnRegister(UConst::Event_SorvikLogicFinish,
                                            EventHandler::Bind(this, 2, nullptr));
        AppFixture::TearDown();
    }

    // The bootstrap with this build's version, then the boot scene; the update check goes
    // out in the second frame.
    void Boot(int curVersion = 100) {
        Main* main = MakeMain(EChannelType::Sorvik);
        main->curVersion = curVersion;
        RegisterBootScene(*world, settings);
        ASSERT_TRUE(world->LoadScene("Boot"));
        Step();
        Step();
    }
    // Lets the requests in flight finish and their answers reach the game.
    void Settle() {
        http->WaitIdle();
        Step();
    }
    SorvikManager* Manager() const { return world->FindObjectOfType<SorvikManager>(true); }
    SorvikUpdatePanel* Panel() const { return Manager()->sorvikUpdatePanel.Get(); }
    bool LayerUp() const { return world->Find("SorvikManager/UIRoot") != nullptr; }
    bool NoticeUp() const {
        return world->Find("SorvikManager/UIRoot/SorvikUpdatePanel/Root") != nullptr;
    }
    bool Press(const char* path) {
        return world->pointerDispatcher().ClickObject(world->Find(path));
    }

    FakeVideo video;
    SorvikTestService service{kServiceKey, kServiceTag};
    std::unique_ptr<CurlHttpClient> http;
    FakeCompanion companion;
    TempFolder shared;
    BootSettings settings;
    int finishes = 0;
};

}  // namespace zorbel::testing
