/*
 * Starts the anti-addiction SDK and turns its callback codes into toasts, a user query or a
 * refusal box that ends the game. The SDK holds a Listener, which finds the component through a
 * shared, locked handle; onFcm then picks a method and PostLocked queues it for the main loop,
 * where the owner is looked up again. Awake has to fill the handle before a code can get through,
 * and Detach empties it so that later codes are only logged.
 */
#include "app/SorvikFcm.h"

#include <cstdlib>

#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/Localization.h"
#include "ui/MessageBoxUI.h"
#include "ui/UIManager.h"

namespace zorbel {

namespace {

void ShowToast(std::string_view text) {
    if (Platform::HasDevice()) {
        Platform::Device().Toast(text);
    } else {
        LogInfo("toast (no device): " + std::string(text));
    }
}

}  // namespace

// The proxy the SDK holds: it reaches the component only through the handle.
class SorvikFcm::Listener final : public FcmListener {
public:
    // Shares ownership of the handle, so a callback arriving after the component is destroyed
    // still has a valid mutex to lock.
    explicit Listener(std::shared_ptr<OwnerHandle> handle) : handle_(std::move(handle)) {}
    void onFcm(int32_t code, const std::string& msg) override {
        // Held for the whole of onFcm: Detach waits for a running callback to finish, and
        // PostLocked may read the queue without locking.
        std::lock_guard lock(handle_->mutex);
        if (handle_->owner) {
            handle_->owner->onFcm(code, msg);
        } else {
            LogInfo("防沉迷回调 after the component went: code = " + std::to_string(code));
        }
    }

private:
    std::shared_ptr<OwnerHandle> handle_;
};

SorvikFcm::SorvikFcm() : handle_(std::make_shared<OwnerHandle>()) {}

// Covers a component destroyed without OnDestroy; detaching twice does no harm.
SorvikFcm::~SorvikFcm() {
    Detach();
}

void SorvikFcm::Awake() {
    {
        // Owner and queue are set under one lock, so a callback sees both or neither.
        std::lock_guard lock(handle_->mutex);
        handle_->owner = this;
        handle_->queue = &world()->mainThreadQueue();
    }
    if (AntiAddictionSdk* sdk = GetAntiAddictionSdk()) sorvikContext = &sdk->currentActivity();
}

// Detaching comes first, so a callback raised while the SDK is being released finds no owner.
void SorvikFcm::OnDestroy() {
    Detach();
    Release();
}

void SorvikFcm::Detach() {
    std::lock_guard lock(handle_->mutex);
    handle_->owner = nullptr;
    handle_->queue = nullptr;
}

void SorvikFcm::Release() {
    if (fcmSDKClass) {
        fcmSDKClass->releaseSDK();
        // Cleared so that a second Release skips releaseSDK and InitSDK can start the SDK again.
        fcmSDKClass = nullptr;
    }
    LogInfo("destroy : 游戏对象被销毁了");
}

void SorvikFcm::InitSDK(const std::string& gameId, const std::string& defaultPw,
                        const std::string& mail, int32_t orientation) {
    LogInfo("初始化 Sorvik防沉迷 : " + gameId);
    if (fcmSDKClass) {
        LogError("anti-addiction: the SDK is already started; InitSDK ignored");
        return;
    }
    AntiAddictionSdk* sdk = GetAntiAddictionSdk();
    if (!sdk) {
        LogError("anti-addiction: no SDK in this build; not started");
        return;
    }
    const FcmParameters parameters = FcmParametersBuilder()
                                         .setGameId(gameId)
                                         .setDefaultPassword(defaultPw)
                                         .setContact(mail)
                                         .setOrientation(orientation)
                                         .build();
    // Still unset when Awake found no SDK.
    if (!sorvikContext) sorvikContext = &sdk->currentActivity();
    // Set before initSDK; from here on a second InitSDK is refused, and AskForUser has an SDK to
    // ask.
    fcmSDKClass = sdk;
    sdk->initSDK(*sorvikContext, parameters, std::make_shared<Listener>(handle_));
    sdk->setDebug(false);
}

// A code without a case is logged and otherwise ignored. The others are queued, not run here,
// because the caller holds the handle's lock.
void SorvikFcm::onFcm(int32_t code, const std::string& msg) {
    LogInfo("防沉迷回调-------");
    LogInfo("code = " + std::to_string(code) + ",msg = " + msg);
    switch (code) {
        case kSignedIn:
            PostLocked(&SorvikFcm::AskForUser);
            break;
        case kTeenModeOff:
            PostLocked(&SorvikFcm::ShowTeenModeOffToast);
            break;
        case kTeenModeOn:
            PostLocked(&SorvikFcm::ShowTeenModeOnToast);
            break;
        case kNoContact:
            PostLocked(&SorvikFcm::ShowNoContactToast);
            break;
        case kRefused:
            PostLocked(&SorvikFcm::ShowRefusal);
            break;
        default:
            break;
    }
}

void SorvikFcm::PostLocked(void (SorvikFcm::*call)()) {
    // Reached from the listener, which holds the handle's lock; called directly on the main
    // loop (tests), the component itself is the owner.
    if (!handle_->queue) {
        LogError("anti-addiction: the component is not in a scene; code dropped");
        return;
    }
    // The queued call captures the handle instead of the component, which may be gone by the time
    // it runs.
    std::shared_ptr<OwnerHandle> handle = handle_;
    handle_->queue->Post([handle, call] {
        SorvikFcm* owner = nullptr;
        {
            // The lock covers only the read of the owner and is released before the call, so the
            // method does not run under it.
            std::lock_guard lock(handle->mutex);
            owner = handle->owner;
        }
        if (owner) (owner->*call)();
    });
}

void SorvikFcm::ShowTeenModeOffToast() {
    ShowToast(Localization::Text(kTeenModeOffToast));
}

void SorvikFcm::ShowTeenModeOnToast() {
    ShowToast(Localization::Text(kTeenModeOnToast));
}

void SorvikFcm::ShowNoContactToast() {
    ShowToast(Localization::Text(kNoContactToast));
}

// Does nothing if the SDK was released between the callback and this queued call.
void SorvikFcm::AskForUser() {
    if (fcmSDKClass) fcmSDKClass->getUser();
}

void SorvikFcm::ShowRefusal() {
    // Before the first screen exists (the boot scene) the verdict waits for one.
    engine::World* w = world();
    UIManager* ui = w ? w->FindObjectOfType<UIManager>() : nullptr;
    // Both sets and clears the wait: without a UIManager it becomes true and LateUpdate calls
    // again; once one exists it becomes false.
    refusalPending_ = !ui;
    if (!ui) {
        LogInfo("anti-addiction: entry refused; the box shows with the first screen");
        return;
    }
    MessageBoxUI* box = ui->GetPanel<MessageBoxUI>(kMessageBoxName);
    if (!box) {
        // Entry is refused either way; without a box to press the game closes at once.
        LogError("anti-addiction: the refusal cannot be shown; the game closes");
        ExitGame();
        return;
    }
    // The button's action holds a Ref, so a press after this component is gone does nothing.
    engine::Ref<SorvikFcm> self(this);
    box->ShowMessageOneBtn(
        Localization::Text(kRefusedText),
        [self] {
            if (SorvikFcm* s = self.Get()) s->ExitGame();
        },
        Localization::Text(kRefusedButton));
    // Entry stays refused: the box's close button would let the player back into the game.
    if (box->closeBtn) box->closeBtn->gameObject()->SetActive(false);
    box->SetAsLast();
    refusalBox_ = box;
}

// A waiting refusal is retried on each update. Once shown, the box is moved to the front again
// every time, so a panel opened later does not stay above it.
void SorvikFcm::LateUpdate(float) {
    if (refusalPending_) ShowRefusal();
    MessageBoxUI* box = refusalBox_.Get();
    if (box && box->IsShow()) box->SetAsLast();
}

// Each of the three ways out is skipped if its object is missing. The SDK is looked up afresh when
// InitSDK never stored one.
void SorvikFcm::ExitGame() {
    LogInfo("anti-addiction: entry refused, the game closes");
    if (sorvikContext) sorvikContext->finish();
    if (AntiAddictionSdk* sdk = fcmSDKClass ? fcmSDKClass : GetAntiAddictionSdk()) {
        sdk->exitLaunchActivity();
    }
    if (engine::World* w = world()) w->RequestQuit();
}

// Gives no parameters when the game id is missing or empty. A missing orientation means portrait
// without a log line; "landscape" and integer codes are taken, and anything else, such as true, is
// logged and becomes portrait.
std::optional<FcmParameters> SorvikFcm::LaunchFromConfig(const Config& config) {
    const std::string gameId = config.GetString("fcm.gameId");
    if (gameId.empty()) return std::nullopt;
    int32_t orientation = kFcmOrientationPortrait;
    if (const nlohmann::json* o = config.Find("fcm.orientation")) {
        if (o->is_string() && *o == "landscape") {
            orientation = kFcmOrientationLandscape;
        } else if (o->is_number_integer()) {
            orientation = static_cast<int32_t>(o->get<int64_t>());
        } else if (!(o->is_string() && *o == "portrait")) {
            LogError(
                "config: 'fcm.orientation' must be \"portrait\", \"landscape\" or a code; "
                "using portrait");
        }
    }
    // The environment variable wins over the config whenever it is set, even to an empty text.
    const char* password = std::getenv("ZORBEL_FCM_DEFAULT_PASSWORD");
    return FcmParametersBuilder()
        .setGameId(gameId)
        .setDefaultPassword(password ? std::string(password)
                                     : config.GetString("fcm.defaultPassword"))
        .setContact(config.GetString("fcm.contact"))
        .setOrientation(orientation)
        .build();
}

}  // namespace zorbel
