#pragma once
// SorvikFcm: the game's side of the store's anti-addiction SDK. It starts the SDK with
// the game's parameters, listens for the SDK's result codes, tells the player what
// happened and closes the game when the SDK refuses entry. The ad facade creates it as
// the child object "SorvikFcm"; no code of the game calls InitSDK, its host does (on the
// desktop the app shell, when the configuration names a game id).
//
//   100   signed in: the SDK is asked for the user (nothing else is done with it)
//   1001  toast "青少年模式已关闭"        1002  toast "青少年模式已开启"
//   1003  toast "游戏未设置找回密码联系方式"
//   2005  entry refused: the shared message box with one button; its press finishes the
//         activity, closes the SDK's launch activity and quits the application
//   any other code is ignored.
//
// Threads: the SDK calls the listener on its own thread. Toasts go straight to the
// device (which takes them from any thread); 100 and 2005 are handed to the main loop.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/AntiAddictionSdk.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Ref.h"
#include "ui/Singleton.h"

namespace zorbel {

class Config;
class MessageBoxUI;

class SorvikFcm : public Singleton<SorvikFcm> {
public:
    static constexpr int32_t kSignedIn = 100;
    static constexpr int32_t kTeenModeOff = 1001;
    static constexpr int32_t kTeenModeOn = 1002;
    static constexpr int32_t kNoContact = 1003;
    static constexpr int32_t kRefused = 2005;
    // Language keys of the notices ("青少年模式已关闭" … in Chinese).
    static constexpr std::string_view kTeenModeOffToast = "fcm_teenModeOff";
    static constexpr std::string_view kTeenModeOnToast = "fcm_teenModeOn";
    static constexpr std::string_view kNoContactToast = "fcm_noContact";
    static constexpr std::string_view kRefusedText = "fcm_refused";
    static constexpr std::string_view kRefusedButton = "fcm_refusedOk";
    static constexpr std::string_view kMessageBoxName = "MessageBoxUI";

    SorvikFcm();
    ~SorvikFcm() override;
    // Holds a live handle to the SDK: left out of subtree copies.
    SorvikFcm(const SorvikFcm&) = delete;

    // The SDK wrapper's context (the current activity); taken when the component wakes.
    FcmActivity* sorvikContext = nullptr;
    // The SDK's main class; empty until InitSDK.
    AntiAddictionSdk* fcmSDKClass = nullptr;

    // Starts the SDK once; without an SDK in the build it logs and does nothing.
    void InitSDK(const std::string& gameId, const std::string& defaultPw, const std::string& mail,
                 int32_t orientation);
    // The listener's call; any thread.
    void onFcm(int32_t code, const std::string& msg);

    // What the host hands to InitSDK on the desktop: "fcm.gameId", "fcm.contact",
    // "fcm.orientation" ("portrait"/"landscape" or the SDK's code), and the default
    // password from the environment (ZORBEL_FCM_DEFAULT_PASSWORD), else
    // "fcm.defaultPassword". Nothing without a game id.
    static std::optional<FcmParameters> LaunchFromConfig(const Config& config);

protected:
    void Awake() override;
    // While the refusal shows, its box stays in front of every screen that comes forward.
    void LateUpdate(float dt) override;
    void OnDestroy() override;

private:
    // Shared with the listener on the SDK's thread; cut when the component goes.
    struct OwnerHandle {
        std::mutex mutex;
        engine::MainThreadQueue* queue = nullptr;
        SorvikFcm* owner = nullptr;
    };
    class Listener;

    // Runs `call` on the main loop while the component lives; caller holds handle_->mutex.
    void PostLocked(void (SorvikFcm::*call)());
    void AskForUser();
    void ShowRefusal();
    // The notices, in the player's language: looked up on the main thread.
    void ShowTeenModeOffToast();
    void ShowTeenModeOnToast();
    void ShowNoContactToast();
    void ExitGame();
    void Release();
    void Detach();

    std::shared_ptr<OwnerHandle> handle_;
    engine::Ref<MessageBoxUI> refusalBox_;
    bool refusalPending_ = false;
};

}  // namespace zorbel
