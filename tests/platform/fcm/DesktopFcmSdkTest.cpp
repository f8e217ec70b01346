// The desktop anti-addiction SDK: configured and injected codes reach the listener on the
// binding's own thread, in order and on the given clock; release stops them for good.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Config.h"
#include "platform/fcm/DesktopFcmSdk.h"
#include "support/PlatformFixture.h"

namespace zorbel {
namespace {

// Notes every code with the thread it came on; may hold a delivery until let go.
class RecordingListener final : public FcmListener {
public:
    void onFcm(int32_t code, const std::string& msg) override {
        // Set before the wait, so a test can tell that a delivery has begun. The wait comes before
        // the lock, so Got() still works while a delivery is held.
        entered = true;
        while (hold) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::lock_guard lock(mutex);
        got.push_back(std::to_string(code) + ":" + msg);
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> Got() {
        // Returns a copy made under the lock, since the SDK's thread may add codes meanwhile.
        std::lock_guard lock(mutex);
        return got;
    }

    std::atomic<bool> hold{false};
    std::atomic<bool> entered{false};
    std::mutex mutex;
    std::vector<std::string> got;
    std::vector<std::thread::id> threads;
};

class DesktopFcmSdkTest : public testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // Lines may be logged from the SDK's thread as well, so this sink takes a lock, the same
        // one LoggedError takes to search them.
        SetLogSink([this](LogLevel level, std::string_view line) {
            std::lock_guard lock(logMutex);
            (level == LogLevel::Error ? errors : infos).emplace_back(line);
        });
    }
    std::unique_ptr<DesktopFcmSdk> Make(DesktopFcmSettings settings = {}) {
        // The SDK reads its time from the fixture's atomic, so a test can move the clock while the
        // SDK's thread is running. The SDK must not outlive the fixture, whose address the lambda
        // holds.
        return std::make_unique<DesktopFcmSdk>(std::move(settings), [this] { return now.load(); });
    }
    void Start(DesktopFcmSdk& sdk) {
        sdk.initSDK(sdk.currentActivity(), FcmParametersBuilder().setGameId("22764").build(),
                    listener);
    }
    void At(double seconds, DesktopFcmSdk& sdk) {
        // The clock moves first and the wait follows, so codes that have become due are delivered
        // on return. Codes due later do not keep WaitIdle waiting.
        now = seconds;
        sdk.WaitIdle();
    }
    bool LoggedError(const std::string& part) {
        std::lock_guard lock(logMutex);
        for (const auto& e : errors) {
            if (e.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::mutex logMutex;
    std::atomic<double> now{0};
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

TEST_F(DesktopFcmSdkTest, ConfiguredCodesArriveInOrderAfterTheirDelaysOnTheSdksThread) {
    // Started at 3, these fall due at 4.0, 3.5 and 4.0. The sign-in therefore overtakes the code
    // listed before it, while the two due at 4.0 keep their listed order.
    auto sdk = Make({{{1002, "on", 1.0}, {100, "in", 0.5}, {1001, "off", 1.0}}, "player-7"});
    now = 3;  // delays count from the start, not from the binding's making
    Start(*sdk);
    At(3.4, *sdk);
    EXPECT_TRUE(listener->Got().empty());
    EXPECT_FALSE(sdk->getUser()) << "nobody signed in yet";

    At(3.5, *sdk);
    EXPECT_EQ(listener->Got(), std::vector<std::string>{"100:in"});
    // The user exists from the delivery of code 100 on, with the id from the settings. Codes 1002
    // and 1001 then switch teenMode on and off.
    const auto user = sdk->getUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->userId, "player-7");
    EXPECT_FALSE(user->teenMode);

    At(4.0, *sdk);
    EXPECT_EQ(listener->Got(), (std::vector<std::string>{"100:in", "1002:on", "1001:off"}))
        << "codes due together come in the configured order";
    EXPECT_FALSE(sdk->getUser()->teenMode) << "on, then off again";
    for (const auto& id : listener->threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(DesktopFcmSdkTest, InjectedCodesNeedAStartedSdk) {
    auto sdk = Make();
    // Inject answers false both before the start and after the release, and before the start it
    // logs why.
    EXPECT_FALSE(sdk->Inject(2005, ""));
    EXPECT_TRUE(LoggedError("not started"));

    Start(*sdk);
    EXPECT_TRUE(sdk->Inject(1002, "teen"));
    EXPECT_TRUE(sdk->Inject(2005, "refused"));
    sdk->WaitIdle();
    EXPECT_EQ(listener->Got(), (std::vector<std::string>{"1002:teen", "2005:refused"}));

    sdk->releaseSDK();
    EXPECT_FALSE(sdk->Inject(1001, ""));
    EXPECT_TRUE(sdk->released());
}

TEST_F(DesktopFcmSdkTest, ReleaseWaitsForADeliveryInProgressAndDropsWhatIsDue) {
    auto sdk = Make({{{1003, "later", 5.0}}, "p"});
    Start(*sdk);
    // Holding must be set before the code is injected, and the loop below waits until the listener
    // has been entered. Otherwise release could come first and drop the code instead of waiting
    // for it.
    listener->hold = true;
    ASSERT_TRUE(sdk->Inject(1002, "now"));
    while (!listener->entered) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    std::atomic<bool> releaseReturned{false};
    // Release blocks until the listener returns, so it runs on its own thread while this one
    // checks that it is still waiting. The hold must be lifted before the join, or neither would
    // end.
    std::thread releaser([&] {
        sdk->releaseSDK();
        releaseReturned = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(releaseReturned) << "release waits while the listener is being called";
    listener->hold = false;
    releaser.join();
    // Read without WaitIdle: release has returned, so the delivery it waited for must already be
    // recorded.
    EXPECT_EQ(listener->Got(), std::vector<std::string>{"1002:now"});

    // The configured code was due at 5 s. Moving the clock to 10 shows that the release dropped
    // it.
    At(10, *sdk);
    EXPECT_EQ(listener->Got(), std::vector<std::string>{"1002:now"}) << "nothing after release";
}

TEST_F(DesktopFcmSdkTest, ASecondStartIsRefused) {
    auto sdk = Make();
    Start(*sdk);
    auto other = std::make_shared<RecordingListener>();
    // The second call must change nothing: codes still go to the first listener, and the
    // parameters remain those of the first start.
    sdk->initSDK(sdk->currentActivity(), {}, other);
    EXPECT_TRUE(LoggedError("initSDK while started"));
    ASSERT_TRUE(sdk->Inject(1001, ""));
    sdk->WaitIdle();
    EXPECT_EQ(listener->Got().size(), 1u);
    EXPECT_TRUE(other->Got().empty());
    EXPECT_EQ(sdk->parameters()->gameId, "22764");
}

TEST_F(DesktopFcmSdkTest, TheConfigurationKeepsGoodEntriesAndSkipsBadOnes) {
    std::string error;
    // The first two entries are good, and the second shows that msg and after may be left out. The
    // other six fail for a code that is text, a fraction, a negative delay, a msg that is not
    // text, a code too large for 32 bits, and an entry that is not an object.
    const auto config = Config::Parse(R"({"fcm": {"desktop": {"userId": "desk", "codes": [
        {"code": 100, "msg": "登录成功", "after": 0.5},
        {"code": 2005},
        {"code": "2005"},
        {"code": 1.5},
        {"code": 1002, "after": -1},
        {"code": 1002, "msg": 7},
        {"code": 99999999999},
        "1001"
    ]}}})",
                                      "test.json", error);
    ASSERT_TRUE(config) << error;
    const DesktopFcmSettings s = DesktopFcmSettings::FromConfig(*config);
    EXPECT_EQ(s.userId, "desk");
    ASSERT_EQ(s.codes.size(), 2u);
    EXPECT_EQ(s.codes[0].code, 100);
    EXPECT_EQ(s.codes[0].msg, "登录成功");
    EXPECT_DOUBLE_EQ(s.codes[0].afterSeconds, 0.5);
    EXPECT_EQ(s.codes[1].code, 2005);
    EXPECT_DOUBLE_EQ(s.codes[1].afterSeconds, 0);
    int skipped = 0;
    // Each matching line adds one, so a skipped entry must be logged by itself and not in a
    // summary.
    for (const auto& e : errors) skipped += e.find("skipped") != std::string::npos;
    EXPECT_EQ(skipped, 6);

    // An object in place of the list gives no codes and an error, but the configuration itself
    // still parses.
    const auto none = Config::Parse(R"({"fcm": {"desktop": {"codes": {}}}})", "t.json", error);
    ASSERT_TRUE(none);
    EXPECT_TRUE(DesktopFcmSettings::FromConfig(*none).codes.empty());
    EXPECT_TRUE(LoggedError("must be a list"));
}

}  // namespace
}  // namespace zorbel
