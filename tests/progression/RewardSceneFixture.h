#pragma once
// The real main scene for the screens that pay rewards (shop, bubble, free offers, offline
// earnings): a dummy sound device so that played effects can be read back, an advert
// stand-in that holds the reward callback until the test says how the video ended, and the
// coin and diamond bursts read back from the real burst layer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MainSceneFixture.h"
#include "economy/FactoryData.h"
#include "platform/sdl/AudioDevice.h"
#include "progression/FlyCoin.h"
#include "support/HeldAdvert.h"
#include "ui/SoundManager.h"

namespace zorbel::testing {

class RewardSceneFixture : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = std::make_unique<AudioDevice>(10);
        audio->Open(true);
        Platform::SetAudio(audio.get());
        store.SetString("systemLanguage", "English");
    }
    void TearDown() override {
        world.reset();
        Platform::SetAudio(nullptr);
        audio.reset();
        MainSceneFixture::TearDown();
    }

    // A fresh start on an empty store, for the next case of a table.
    void FreshStart() {
        TearDown();
        store.Clear();
        SetUp();
    }

    // The scene with the advert stand-in; `before` runs before the controller starts, after it.
    template <class F>
    void BootWithAdverts(F before) {
        Boot([&] {
            advert = Add<HeldAdvert>("SDKManager");
            before();
        });
        sound = SoundManager::Instance();
        world->Step(0.0f);  // the screens' buttons are bound at their start
    }
    void BootWithAdverts() {
        BootWithAdverts([] {});
    }

    // All farms together produce `perSecond` coins a second.
    void SetOutput(double perSecond) {
        FactoryData* chicken = game->GetFactoryData(FactoryType::Chicken);
        ASSERT_NE(chicken, nullptr);
        chicken->factoryOutputSpeed = BigAmount(perSecond);
    }
    // Presses like a player, with a frame before (layout current) and after (effects shown).
    void Tap(const std::string& path) {
        world->Step(0.0f);
        ASSERT_TRUE(Press(path)) << path << ": " << (errors.empty() ? "" : errors.back());
        world->Step(0.0f);
    }

    // The texts of the floating tips raised so far that are still on screen, oldest first.
    std::vector<std::string> Tips() const {
        std::vector<std::string> texts;
        engine::GameObject* layer = world->Find("UIRootCanvas")->FindChild("TipPanel");
        for (size_t i = 0; layer && i < layer->childCount(); ++i) {
            engine::GameObject* tip = layer->child(i);
            if (!tip->activeSelf()) continue;  // the template
            auto* text = tip->FindChild("Text")->GetComponent<engine::Text>();
            texts.push_back(text ? text->text() : "");
        }
        return texts;
    }
    // The effects played since the last ClearSounds, in channel order.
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
    bool Played(const std::string& name) const {
        for (const auto& s : Sounds()) {
            if (s == name) return true;
        }
        return false;
    }

    // The bursts flying now, oldest first: what they carry and where they started.
    std::vector<std::pair<MoneyType, engine::Vector3>> Bursts() const {
        std::vector<std::pair<MoneyType, engine::Vector3>> running;
        engine::GameObject* layer = world->Find("UIRootCanvas")->FindChild("FlyCoinPanel");
        for (size_t i = 0; layer && i < layer->childCount(); ++i) {
            engine::GameObject* burst = layer->child(i);
            auto* fly = burst->GetComponent<FlyCoin>();
            if (!fly || !burst->activeSelf()) continue;  // the template
            running.emplace_back(fly->moneyType, burst->position());
        }
        return running;
    }

    int Diamonds() const { return game->playerData->diamond; }
    std::string Money() const { return game->playerData->money.ToString(); }

    std::unique_ptr<AudioDevice> audio;
    HeldAdvert* advert = nullptr;
    SoundManager* sound = nullptr;
};

}  // namespace zorbel::testing
