#pragma once
// The store's anti-addiction SDK: it signs the player in under the anti-addiction rules,
// may switch a teen mode on or off, and reports each outcome to a listener as a result
// code with a message. On Android it is the store's library; other builds install a
// binding of their own (see fcm/DesktopFcmSdk.h) or none at all.
//
// Threads: every call is made on the game's main loop. The listener is called on ANOTHER
// thread, the SDK's own; it must hand whatever touches the game over to the main loop.
// Once releaseSDK() has returned, the listener is never called again.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zorbel {

// Screen orientation codes in the SDK's terms.
inline constexpr int32_t kFcmOrientationLandscape = 0;
inline constexpr int32_t kFcmOrientationPortrait = 1;

struct FcmParameters {
    std::string gameId;           // the store's id of the game
    std::string defaultPassword;  // handed to the SDK; never logged
    std::string contact;          // where players recover their password
    int32_t orientation = kFcmOrientationPortrait;
};

// The SDK's parameter builder; every setter returns the builder.
class FcmParametersBuilder {
public:
    FcmParametersBuilder& setGameId(std::string gameId);
    FcmParametersBuilder& setDefaultPassword(std::string password);
    FcmParametersBuilder& setContact(std::string contact);
    FcmParametersBuilder& setOrientation(int32_t orientation);
    FcmParameters build() const { return parameters_; }

private:
    FcmParameters parameters_;
};

class FcmListener {
public:
    virtual ~FcmListener() = default;
    virtual void onFcm(int32_t code, const std::string& msg) = 0;
};

// The signed-in player as the SDK tells it.
struct FcmUser {
    std::string userId;
    bool teenMode = false;
};

// The activity the game runs in, as the SDK's wrapper gives access to it.
class FcmActivity {
public:
    virtual ~FcmActivity() = default;
    virtual void finish() = 0;
};

class AntiAddictionSdk {
public:
    virtual ~AntiAddictionSdk() = default;
    // The wrapper's context: the current activity.
    virtual FcmActivity& currentActivity() = 0;

    // The SDK's main class.
    virtual void initSDK(FcmActivity& activity, const FcmParameters& parameters,
                         std::shared_ptr<FcmListener> listener) = 0;
    virtual void setDebug(bool debug) = 0;
    // The signed-in player; nothing before sign-in.
    virtual std::optional<FcmUser> getUser() = 0;
    virtual void releaseSDK() = 0;

    // The SDK's launch activity (its own sign-in screens) closes.
    virtual void exitLaunchActivity() = 0;
};

// The installed SDK, or null (no anti-addiction in this build). The setter does not take
// ownership.
AntiAddictionSdk* GetAntiAddictionSdk();
void SetAntiAddictionSdk(AntiAddictionSdk* sdk);

}  // namespace zorbel
