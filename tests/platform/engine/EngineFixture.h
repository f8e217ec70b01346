/*
 * Gives each engine test its own world and a component that records its life-cycle calls. The
 * world is made after the base fixture is set up and destroyed before that is torn down, so the
 * base is in place for the world's whole life.
 */
#pragma once
// A fresh engine world per test, with log lines captured.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "support/PlatformFixture.h"

namespace zorbel::engine::test {

class EngineFixture : public zorbel::testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        world = std::make_unique<World>();
    }
    void TearDown() override {
        world.reset();
        PlatformFixture::TearDown();
    }
    void Steps(int count, float dt) {
        for (int i = 0; i < count; ++i) world->Step(dt);
    }
    // Searches all errors gathered so far in the test, so an earlier line with the same text also
    // matches.
    bool LoggedError(const std::string& part) const {
        for (const auto& e : errors) {
            if (e.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::unique_ptr<World> world;
};

// Writes every life-cycle call to a shared journal as "tag:Call".
class Probe : public Component {
public:
    Probe() = default;
    Probe(std::vector<std::string>* j, std::string t) : journal(j), tag(std::move(t)) {}
    // Not owned, and null means nothing is recorded. The journal must outlive the probe, because
    // OnDestroy writes to it too. Copies of a probe write to the same journal.
    std::vector<std::string>* journal = nullptr;
    std::string tag;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(float) override { Note("Update"); }
    void LateUpdate(float) override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const char* what) {
        if (journal) journal->push_back(tag + ":" + what);
    }
};

}  // namespace zorbel::engine::test
