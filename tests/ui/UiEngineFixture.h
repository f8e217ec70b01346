/*
 * Gives each test its own engine world on top of the platform fixture, and searches the captured
 * error lines by fragment. The world is created after the platform set-up and released before its
 * tear-down, so it lives entirely within it.
 */
#pragma once
// A fresh engine world per test, with log lines captured.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "support/PlatformFixture.h"

namespace zorbel::test {

class UiEngineFixture : public zorbel::testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world.reset();
        PlatformFixture::TearDown();
    }
    bool LoggedError(const std::string& part) const {
        for (const auto& e : errors) {
            if (e.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::unique_ptr<engine::World> world;
};

}  // namespace zorbel::test
