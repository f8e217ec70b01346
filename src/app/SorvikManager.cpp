/*
 * Runs the boot sequence, from intro and scene loading to the update check, and redeems gift
 * codes. Start loads the main scene held back, and the end of the intro, by playing out, failing
 * or being skipped, lets it activate. Init then asks the update service, and each outcome of that
 * check leads to HideUIRoot, which announces the end of the boot; with a newer version this waits
 * for the notice. Gift codes travel separately, as a signed form with a device id that is kept in
 * a text file when storage may be used. Answers come back through callbacks that first test
 * whether the manager still exists.
 */
#include "app/SorvikManager.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <vector>

#include "app/Main.h"
#include "app/SorvikStoreApp.h"
#include "app/SorvikUpdatePanel.h"
#include "platform/DateTime.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/Md5.h"
#include "platform/Platform.h"
#include "ui/EventManager.h"
#include "ui/UConst.h"

namespace zorbel {
namespace {

namespace fs = std::filesystem;

std::string Seconds(const engine::World* world) {
    return std::to_string(world ? world->time() : 0.0f);
}

// A text field of a JSON object by name; empty when missing. Numbers and flags are taken
// in their JSON text, as a reader that fills text fields does.
std::string TextField(const nlohmann::json& object, const char* name) {
    // The number 100 and the text "100" both give "100", so callers can compare codes as text
    // whichever way the service writes them. Null, objects and arrays count as missing.
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_primitive()) return it->dump();
    return {};
}

// Strips only these six ASCII blanks, so a full-width space stays. A text of blanks alone gives an
// empty string, since the second loop stops at begin.
std::string Trim(std::string_view text) {
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && space(text[begin])) ++begin;
    while (end > begin && space(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

Main* FindMain(const engine::World* world) {
    return world ? world->FindObjectOfType<Main>(true) : nullptr;
}

void LogAnswer(const HttpResult& r) {
    LogInfo("error: " + r.error);
    LogInfo("code: " + std::to_string(r.status));
    LogInfo("body: " + r.body);
}

void Toast(std::string_view text) {
    if (Platform::HasDevice()) {
        Platform::Device().Toast(text);
    } else {
        LogInfo("toast (no device): " + std::string(text));
    }
}

}  // namespace

// ----- answers

std::optional<CheckUpdateData> ReadCheckUpdateData(std::string_view body) {
    // With exceptions turned off, bad JSON comes back as a discarded value. Valid JSON that is not
    // an object, such as a bare 5, is refused by the second test.
    const nlohmann::json root = nlohmann::json::parse(body, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    CheckUpdateData data;
    data.code = TextField(root, "code");
    // An answer without a result object is still returned, with its code and an empty result, so
    // the caller can tell it from a body that cannot be read.
    const auto it = root.find("result");
    if (it != root.end() && it->is_object()) {
        CheckUpdateResultData r;
        r.msg = TextField(*it, "msg");
        r.download_url = TextField(*it, "download_url");
        r.force_update = TextField(*it, "force_update");
        r.tiptxt = TextField(*it, "tiptxt");
        r.last_client_version = TextField(*it, "last_client_version");
        data.result = r;
    }
    return data;
}

std::optional<ActivityKeyData> ReadActivityKeyData(std::string_view body) {
    const nlohmann::json root = nlohmann::json::parse(body, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    return ActivityKeyData{TextField(root, "code"), TextField(root, "msg")};
}

// ----- life cycle

void SorvikManager::Awake() {
    SetInstance(this);
    if (gameObject() && !gameObject()->parent()) world()->DontDestroyOnLoad(gameObject());
    LogInfo("start main");
    SetLogToStderr(isDebug);
    // The two links are copies of the settings. ApplyServices renews them together with the
    // settings, so it may run before or after Awake.
    checkUpdateUrl = services.checkUpdateUrl;
    activityKeyUrl = services.activityKeyUrl;
}

void SorvikManager::ApplyServices(SorvikServiceSettings settings) {
    services = std::move(settings);
    checkUpdateUrl = services.checkUpdateUrl;
    activityKeyUrl = services.activityKeyUrl;
}

void SorvikManager::Start() {
    LogInfo("-----------开始异步加载场景: " + Seconds(world()));
    // Must come before PlayVideo, which can end the intro at once and then needs gameScene to
    // switch to.
    gameScene = world()->LoadSceneAsync(mainScene);
    // Holds the loaded scene back until LoadMainScene allows it, so the game does not cut into the
    // intro.
    if (gameScene) gameScene->allowSceneActivation = false;
    LogInfo("-----------开始播放视频: " + Seconds(world()));
    PlayVideo();
    InitTextFileDir();
}

// ----- boot

void SorvikManager::PlayVideo() {
    engine::VideoPlayer* player = videoPlayer.Get();
    if (skipIntro || !player) {
        // Only a missing player is worth an error; an intro skipped on purpose takes the same way
        // silently.
        if (!player && !skipIntro)
            LogError("no intro video player; the main scene follows at once");
        OnVideoEnd();
        return;
    }
    player->gameObject()->SetActive(true);
    engine::Ref<SorvikManager> self(this);
    // This event and the error below may both arrive, or follow a skip. OnVideoEnd acts on the
    // first one only.
    player->loopPointReached.AddListener([self](engine::VideoPlayer*) {
        if (self) self->OnVideoEnd();
    });
    // A clip that cannot play leads on to the game all the same.
    player->errorReceived.AddListener([self](engine::VideoPlayer*, const std::string&) {
        if (self) self->OnVideoEnd();
    });
    player->Play();
}

void SorvikManager::SkipVideo() {
    if (videoFinished_) return;
    LogInfo("intro skipped by a touch");
    if (engine::VideoPlayer* player = videoPlayer.Get()) player->Stop();
    OnVideoEnd();
}

void SorvikManager::OnVideoEnd() {
    if (videoFinished_) return;
    // Set before the switch, so a later video event or touch returns at the guard and the scene is
    // activated once.
    videoFinished_ = true;
    if (engine::Image* bg = bgImage.Get()) bg->color = engine::Color::White();
    LoadMainScene();
}

void SorvikManager::LoadMainScene() {
    LogInfo("-----------切场景: " + Seconds(world()));
    if (gameScene) {
        gameScene->allowSceneActivation = true;
    } else {
        LogError("the main scene '" + mainScene + "' was not loading; nothing to switch to");
    }
}

// Offline, isInit stays false and the boot ends without a check, so a later call tries again. Once
// a check has been started, further calls do nothing.
void SorvikManager::Init() {
    if (isInit) return;
    if (engine::VideoPlayer* player = videoPlayer.Get()) player->gameObject()->SetActive(false);
    const bool online = Platform::HasDevice() && Platform::Device().IsNetworkReachable();
    if (!online) {
        HideUIRoot();
        LogInfo("当前设备无网络，直接进游戏");
        return;
    }
    CheckUpdate();
    isInit = true;
}

// The common end of the boot: besides hiding the layer it pushes the event that tells the rest of
// the game. A path that left the update check without coming here would leave the event unsent.
// HideSorvikUIRoot hides the layer without the event.
void SorvikManager::HideUIRoot() {
    HideSorvikUIRoot();
    LogInfo("hide ui root");
    EventManager::Instance().PushEvent(UConst::Event_SorvikLogicFinish);
}

void SorvikManager::HideSorvikUIRoot() {
    if (engine::GameObject* root = uiRoot.Get()) root->SetActive(false);
}

// ----- update check

std::string SorvikManager::CheckUpdateToken(std::string_view gameid, std::string_view key,
                                            std::string_view ts) {
    // The order and the separators are part of the signature. Game id 7, key k and time 100 give
    // "#7&k*100|" before hashing.
    std::string text = "#";
    text += gameid;
    text += "&";
    text += key;
    text += "*";
    text += ts;
    text += "|";
    return MD5Str(text);
}

std::string SorvikManager::ActivityKeyToken(std::string_view tag, std::string_view ts,
                                            std::string_view key) {
    // Laid out differently from the update token: tag t, time 100 and code K give "#t100|K$", with
    // nothing between tag and time.
    std::string text = "#";
    text += tag;
    text += ts;
    text += "|";
    text += key;
    text += "$";
    return MD5Str(text);
}

void SorvikManager::CheckUpdate() {
    HttpClient* http = GetHttpClient();
    // Without a link, a key or a client there is nothing to ask, and the game starts as if no
    // update existed. The log names the first of these that is missing, in the order client, link,
    // key.
    if (checkUpdateUrl.empty() || services.checkUpdateKey.empty() || !http) {
        LogInfo(std::string("update check skipped: ") + (!http ? "no HTTP client"
                                                         : checkUpdateUrl.empty()
                                                             ? "no service link configured"
                                                             : "no signing key configured"));
        HideUIRoot();
        return;
    }
    const std::string gameid = GetSorvikGameId(gameType);
    // Read once and used for both the token and the "ts" field; two readings could fall in
    // different seconds and the signature would no longer match the form.
    const std::string ts = GetTimeSpan();
    const std::string token = CheckUpdateToken(gameid, services.checkUpdateKey, ts);
    const HttpForm form{
        {"gameid", gameid}, {"ac", std::string(kCheckUpdateAction)}, {"ts", ts}, {"token", token}};
    // The answer may come after the manager has been destroyed; the reference is tested before it
    // is used.
    engine::Ref<SorvikManager> self(this);
    http->PostForm(checkUpdateUrl, form, [self](const HttpResult& result) {
        if (self) self->OnCheckUpdateAnswer(result);
    });
}

void SorvikManager::OnCheckUpdateAnswer(const HttpResult& result) {
    LogAnswer(result);
    // The body is parsed only when the transfer worked. A failed transfer and an unreadable body
    // then take the same way out, so a service that is down never blocks the boot.
    const std::optional<CheckUpdateData> cud =
        result.transportOk ? ReadCheckUpdateData(result.body) : std::nullopt;
    if (!cud) {
        LogInfo("解析失败");
        HideUIRoot();
        return;
    }
    LogInfo("解析成功 : " + cud->code);
    if (!cud->result) {
        LogInfo("result 解析失败");
        HideUIRoot();
        return;
    }
    CheckUpdate(*cud);
}

// Gives the number after the last dot: "1.2.37" gives 37, and "37" without a dot gives 37 too.
// Blanks around it and one leading plus are accepted. "1.2.", "1.2.x" and a number too large for
// 32 bits give 0, which calls for no update unless the current version is negative.
int64_t SorvikManager::LastVersionNumber(std::string_view version) {
    const size_t dot = version.rfind('.');
    std::string last = Trim(dot == std::string_view::npos ? version : version.substr(dot + 1));
    if (!last.empty() && last[0] == '+') last.erase(0, 1);
    int32_t value = 0;
    const char* end = last.data() + last.size();
    const auto [ptr, ec] = std::from_chars(last.data(), end, value);
    // The whole text must be consumed: for "37b" from_chars succeeds but stops at the b, and the
    // result is 0 rather than 37.
    return ec == std::errc() && ptr == end && !last.empty() ? value : 0;
}

void SorvikManager::CheckUpdate(const CheckUpdateData& cud) {
    // The notice needs code "100", a result, and a force_update other than "-1", which switches it
    // off. Missing fields read as empty text, so an absent force_update does not.
    if (cud.code == "100" && cud.result && cud.result->force_update != "-1") {
        const int64_t latest = LastVersionNumber(cud.result->last_client_version);
        const Main* main = FindMain(world());
        // Without a Main the current version counts as 0, so any positive version from the service
        // brings up the notice.
        const int64_t current = main ? main->curVersion : 0;
        if (current < latest) {
            LogInfo("版本比较低，需要弹窗");
            SorvikUpdatePanel* panel = sorvikUpdatePanel.Get();
            if (!panel) {
                LogError("no update notice in the boot layer; the boot ends without it");
                HideUIRoot();
                return;
            }
            // Main's title is preferred to the manager's own and is copied into the handler, which
            // therefore needs neither object when it runs.
            const EGameType title = main ? main->gameType : gameType;
            engine::Ref<SorvikManager> self(this);
            panel->Show(
                cud, [title] { OpenOnSorvikApp(GetSorvikGameId(title)); },
                [self] {
                    if (self) self->HideUIRoot();
                });
            // The layer stays up behind the notice; the panel's second handler ends the boot
            // later.
            return;
        }
        LogInfo("当前版本比较高,不需要弹窗");
    }
    HideUIRoot();
}

// ----- gift codes

void SorvikManager::UseActivityKey(std::string_view activityKey, bool havePermission,
                                   Callback successCallBack) {
    useActivityKeySuccessCallBack = std::move(successCallBack);
    // Sets the identity file's path, which GetDeveiceId below may read or write, so it has to come
    // first.
    InitTextFileDir();
    // Trimmed once, so the token is built from the same text that is sent in the form.
    const std::string key = Trim(activityKey);
    const std::string ts = GetTimeSpan();
    const std::string gid = GetSorvikGameId(gameType);
    const std::string secure = GetSorvikSecure(gameType);
    const std::string device = GetDeveiceId(havePermission);
    HttpClient* http = GetHttpClient();
    // Unlike the update check, nothing waits for this, so a missing part only logs and returns: no
    // request, no toast and no success call.
    if (activityKeyUrl.empty() || services.activityKeyTag.empty() || !http) {
        LogError(std::string("gift code not sent: ") + (!http ? "no HTTP client"
                                                        : activityKeyUrl.empty()
                                                            ? "no service link configured"
                                                            : "no tag configured"));
        return;
    }
    const std::string token = ActivityKeyToken(services.activityKeyTag, ts, key);
    const HttpForm form{{"ac", std::string(kActivityKeyAction)},
                        {"ts", ts},
                        {"key", key},
                        {"gid", gid},
                        {"secure", secure},
                        {"device", device},
                        {"token", token}};
    engine::Ref<SorvikManager> self(this);
    http->PostForm(activityKeyUrl, form, [self](const HttpResult& result) {
        if (self) self->OnActivityKeyAnswer(result);
    });
}

void SorvikManager::OnActivityKeyAnswer(const HttpResult& result) {
    LogAnswer(result);
    const std::optional<ActivityKeyData> answer =
        result.transportOk ? ReadActivityKeyData(result.body) : std::nullopt;
    if (!answer) {
        LogError("gift code answer cannot be read; nothing granted");
        return;
    }
    // The reward is granted only on code "100", and before the toast that reports it. Other codes
    // only show their text.
    if (answer->code == "100" && useActivityKeySuccessCallBack) useActivityKeySuccessCallBack();
    Toast(GetKeyCodeTip(answer->code));
}

std::string SorvikManager::GetKeyCodeTip(std::string_view code) {
    static const std::pair<std::string_view, std::string_view> kTips[] = {
        {"100", "兑换成功"},
        {"101", "请求过期，请尝试校准你的手机时间。"},
        {"102", "token错误，请重试！"},
        {"103", "礼包码格式错误"},
        {"104", "礼包码不存在或类型错误"},
        {"105", "礼包码维护中"},
        {"106", "礼包码尚未开启"},
        {"107", "礼包码已过期"},
        {"108", "礼包码已被使用"},
        {"109", "服务器开小差了，请重试！"},
        {"110", "请求非法"},
        {"111", "礼包编号不能为空"},
        {"112", "112"},
        {"114", "礼包验证中，请稍后"},
        {"115", "礼包码不存在"},
        {"116", "设备号为空或格式错误"},
    };
    std::string message;
    for (const auto& [c, m] : kTips) {
        // Codes are compared as text. One without an entry, such as "113", leaves the message
        // empty.
        if (c == code) message = std::string(m);
    }
    LogInfo("------code:" + std::string(code) + " message" + message);
    return message;
}

// ----- identity

void SorvikManager::InitTextFileDir() {
    // InitTxtFile makes the same test, so the default paths that stay here are not used for files.
    if (sharedStorageRoot.empty()) return;  // no shared storage: the defaults stay
    fileDir = (sharedStorageRoot / "tarnixgame").string();
    txtDir = fileDir + "/tarnix.txt";
    LogInfo("---------------------------" + fileDir);
    LogInfo("---------------------------" + txtDir);
}

int64_t SorvikManager::LocalMilliseconds() {
    // Ticks of local time since 1970, divided down to milliseconds. The value follows the device's
    // time zone and so differs from UTC milliseconds by its offset.
    const int64_t ms = (Platform::Clock().LocalTicks() - DateTime::kUnixEpochTicks) /
                       DateTime::kTicksPerMillisecond;
    LogInfo("当前毫秒时间戳：" + std::to_string(ms));
    return ms;
}

// With permission the id comes from the identity file and lasts between runs; if the file cannot
// be used, uniqueId keeps the value it had. Without permission the id is the current time, taken
// anew on each call and stored over uniqueId.
std::string SorvikManager::GetDeveiceId(bool havePermission) {
    std::string id;
    if (havePermission) {
        InitTxtFile();
        id = uniqueId;
    } else {
        uniqueId = std::to_string(LocalMilliseconds());
        id = uniqueId;
    }
    LogInfo("android_id : " + id);
    return id;
}

void SorvikManager::InitTxtFile() {
    if (sharedStorageRoot.empty()) {
        // The defaults name the file system's root: never written there.
        LogError("identity file not used: no shared storage on this device");
        return;
    }
    std::error_code ec;
    // The error_code forms keep a file system failure from throwing. The folder must exist before
    // the file is written, since opening a stream does not create it.
    if (!fs::exists(fileDir, ec)) {
        fs::create_directories(fileDir, ec);
        if (ec) {
            LogError("identity folder '" + fileDir + "' cannot be made: " + ec.message());
            return;
        }
        LogInfo("------ 创建filedir " + fileDir);
    }
    if (fs::exists(txtDir, ec)) {
        ReadTarnixTxt();
    } else {
        InitTarnixTxt();
    }
}

void SorvikManager::InitTarnixTxt() {
    const std::string text = std::to_string(LocalMilliseconds());
    const std::string line = std::string(kIdentityPrefix) + text;
    LogInfo("开始写入时间戳utid：" + line);
    std::ofstream out(txtDir, std::ios::binary | std::ios::trunc);
    out << line;
    // Closing flushes the buffer, so the test after it also catches a write that fails only at
    // this point, as on a full disk.
    out.close();
    if (!out) {
        LogError("identity file '" + txtDir + "' cannot be written");
        return;
    }
    // Taken over only after the write succeeded, so an id that would not be found again on the
    // next run is not used.
    uniqueId = text;
    LogInfo("完成写入时间戳utid：" + line);
}

void SorvikManager::ReadTarnixTxt() {
    LogInfo("读取关卡数据");
    std::ifstream in(txtDir, std::ios::binary);
    if (!in) {
        LogError("identity file '" + txtDir + "' cannot be read");
        return;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // The file is opened as binary, so lines ending in CR LF keep their CR; left in place it
        // would become part of the id.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    if (lines.empty()) {
        LogInfo("读取失败");
        return;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        LogInfo("读取的第" + std::to_string(i) + "条数据为：" + lines[i]);
        // Lines without the prefix are ignored, and if several carry it the last one wins. With
        // none, uniqueId is left as it was.
        if (lines[i].starts_with(kIdentityPrefix)) {
            std::string id = lines[i];
            // Removes every occurrence of the prefix, also one repeated inside the line, and keeps
            // the rest as the id. The prefix must not be empty, or the loop would never end.
            for (size_t at; (at = id.find(kIdentityPrefix)) != std::string::npos;) {
                id.erase(at, kIdentityPrefix.size());
            }
            uniqueId = id;
        }
    }
}

// ----- helpers

std::string SorvikManager::GetTimeSpan() {
    // Counts from 08:00 on 1 January 1970 in local time. On a device set to UTC+8 that is the Unix
    // epoch, so the result equals Unix seconds there; other zones shift it by their difference.
    const int64_t diff = Platform::Clock().LocalTicks() - DateTime(1970, 1, 1, 8).Ticks();
    // To the nearest second, a half to the even neighbour.
    int64_t q = diff / kTicksPerSecond;
    int64_t r = diff % kTicksPerSecond;
    // Division truncates toward zero, so for a negative difference the remainder is made positive
    // and q lowered: -0.5 s becomes q = -1 with half a second left.
    if (r < 0) {
        r += kTicksPerSecond;
        --q;
    }
    // 10.5 s stays at 10, 11.5 s becomes 12, and the -1 with a half from above becomes 0.
    // Comparing r * 2 keeps the test in whole numbers.
    if (r * 2 > kTicksPerSecond || (r * 2 == kTicksPerSecond && q % 2 != 0)) ++q;
    return std::to_string(q);
}

std::string SorvikManager::MD5Str(std::string_view input) {
    return Md5Hex(input);
}

std::string SorvikManager::GetSorvikGameId(EGameType type) {
    return SorvikStoreApp::GetSorvikGameId(type);
}

std::string SorvikManager::GetSorvikSecure(EGameType type) const {
    // A title without an entry gives an empty text, which is sent as such in the gift code form.
    const auto it = secureValues.find(type);
    return it == secureValues.end() ? std::string() : it->second;
}

void SorvikManager::OpenOnSorvikApp(std::string_view gameId) {
    // Static, so it has no world of its own and looks in the current one. Without a Main the page
    // link is passed on empty.
    const Main* main = FindMain(engine::World::Current());
    SorvikStoreApp::OpenOnSorvikApp(gameId, main ? main->links.sorvikGamePage : std::string());
}

}  // namespace zorbel
