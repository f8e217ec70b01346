#pragma once
// Installs a fresh in-memory store, a fake clock and a fake random source for a test,
// and captures log lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/WritingSystem.h"
#include "support/FakeClock.h"
#include "support/FakeRandom.h"
#include "support/MemoryStore.h"

namespace zorbel::testing {

class PlatformFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetStore(&store);
        Platform::SetClock(&clock);
        Platform::SetRandom(&random);
        SetLogToStderr(false);
        SetLogSink([this](LogLevel level, std::string_view line) {
            (level == LogLevel::Error ? errors : infos).emplace_back(line);
        });
    }
    void TearDown() override {
        SetLogSink(nullptr);
        SetLogToStderr(true);
        Platform::SetStore(nullptr);
        Platform::SetClock(nullptr);
        Platform::SetRandom(nullptr);
        // A language chosen by the test does not reach the next one's font.
        Platform::SetWritingSystem(WritingSystem::Default);
    }

    MemoryStore store;
    FakeClock clock;
    FakeRandom random;
    std::vector<std::string> infos;
    std::vector<std::string> errors;
};

}  // namespace zorbel::testing
