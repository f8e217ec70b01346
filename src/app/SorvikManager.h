#pragma once
// SorvikManager: the start-up sequence and the store's services, for the whole run.
//
// Boot: at its start it loads the main scene in the background with activation held and
// plays the intro over the boot layer (`uiRoot`); at the video's end (or a touch, or a video
// that cannot play) the main scene switches in. The boot layer stays on top until the
// trigger in the main scene calls Init: the network test and the update check run, then
// HideUIRoot hides the layer and publishes "Sorvik_LogicFinish". A forced update notice keeps
// the layer up for good.
//
// Store services: the update check and gift codes are form posts signed with MD5 tokens,
// sent through the installed HttpClient and answered on the main loop. The device identity
// that gift codes are bound to lives in the identity file "tarnix.txt" of the folder
// "tarnixgame" under the shared storage root (on the desktop "shared" in the data folder).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/EGameType.h"
#include "app/SorvikServiceSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "platform/engine/VideoPlayer.h"
#include "platform/engine/World.h"
#include "ui/Singleton.h"

namespace zorbel {

struct HttpResult;
class SorvikUpdatePanel;

// The update-check answer, read by field name; missing keys leave a field empty.
struct CheckUpdateResultData {
    std::string msg;
    std::string download_url;
    std::string force_update;  // "-1" no notice, "1" forced, "2" optional
    std::string tiptxt;
    std::string last_client_version;
};
struct CheckUpdateData {
    std::string code;  // "100": success
    std::optional<CheckUpdateResultData> result;
};
// The gift-code answer.
struct ActivityKeyData {
    std::string code;
    std::string msg;
};

// Reads an answer body; nothing when it is no JSON object.
std::optional<CheckUpdateData> ReadCheckUpdateData(std::string_view body);
std::optional<ActivityKeyData> ReadActivityKeyData(std::string_view body);

class SorvikManager : public Singleton<SorvikManager> {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view kCheckUpdateAction = "readgameversion";
    static constexpr std::string_view kActivityKeyAction = "checkkey";
    static constexpr std::string_view kIdentityPrefix = "utid:";

    // ----- layout data (boot)
    bool isDebug = false;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::GameObject> uiRoot;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    std::string mainScene = "Main";
    // This build starts without the intro (the command line's --no-intro): the main scene
    // switches in as soon as it has loaded.
    bool skipIntro = false;

    // ----- layout data (store services)
    EGameType gameType = EGameType::Zorbel;
    engine::Ref<SorvikUpdatePanel> sorvikUpdatePanel;
    // The device's shared storage; the identity file's folder goes under it. Empty: none.
    std::filesystem::path sharedStorageRoot;
    // Links and secrets of the services; checkUpdateUrl and activityKeyUrl mirror them.
    SorvikServiceSettings services;
    // The store's secure values of titles that have one (configuration; this game has none).
    std::map<EGameType, std::string> secureValues;

    // ----- run-time state
    std::shared_ptr<engine::AsyncOperation> gameScene;
    bool isInit = false;
    std::string checkUpdateUrl;
    std::string activityKeyUrl;
    Callback useActivityKeySuccessCallBack;
    std::string fileDir = "/tarnixgame";
    std::string txtDir = "/tarnix.txt";
    std::string uniqueId;

    // ----- boot
    void Init();
    void HideUIRoot();
    void HideSorvikUIRoot();
    void PlayVideo();
    void LoadMainScene();
    // A touch on the boot layer while the intro plays ends it early.
    void SkipVideo();
    // Whether the intro is over and the main scene is (being) switched in.
    bool VideoFinished() const { return videoFinished_; }

    // ----- update check
    void CheckUpdate();
    void CheckUpdate(const CheckUpdateData& cud);

    // The last dot-separated piece of a version as a 32-bit whole number (surrounding blanks
    // and a sign allowed); 0 when it is none. "1.2.15" and "3.15" both give 15.
    static int64_t LastVersionNumber(std::string_view version);

    // ----- gift codes
    void UseActivityKey(std::string_view activityKey, bool havePermission,
                        Callback successCallBack);
    static std::string GetKeyCodeTip(std::string_view code);

    // ----- identity
    std::string GetDeveiceId(bool havePermission);
    void InitTextFileDir();
    void InitTxtFile();
    void InitTarnixTxt();
    void ReadTarnixTxt();

    // ----- helpers
    // Seconds from 1970-01-01 08:00:00 of the local clock, rounded half to even.
    static std::string GetTimeSpan();
    static std::string MD5Str(std::string_view input);
    // The update check's and the gift code's signatures.
    static std::string CheckUpdateToken(std::string_view gameid, std::string_view key,
                                        std::string_view ts);
    static std::string ActivityKeyToken(std::string_view tag, std::string_view ts,
                                        std::string_view key);
    static std::string GetSorvikGameId(EGameType type);
    // The title's secure value from the store (secureValues; empty for this game).
    std::string GetSorvikSecure(EGameType type) const;
    static void OpenOnSorvikApp(std::string_view gameId);

    // Applies the service settings (links mirrored into checkUpdateUrl / activityKeyUrl).
    void ApplyServices(SorvikServiceSettings settings);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnVideoEnd();
    void OnCheckUpdateAnswer(const HttpResult& result);
    void OnActivityKeyAnswer(const HttpResult& result);
    // Milliseconds from 1970-01-01 00:00:00 of the local clock, truncated (logged).
    static int64_t LocalMilliseconds();

    bool videoFinished_ = false;
};

}  // namespace zorbel
