/*
 * Turns the configuration and the reported channel into the game's title table, house adverts and
 * store links. ApplyConfig fills the link records, Awake lets the Android side replace the
 * channel, and Start builds the table, dresses the local advert network from it and then starts
 * the ad facade. That order matters, because channelType and titleLinks decide what the table and
 * adverts contain. Later calls look titles up in the finished table and pass the chosen link to
 * Open.
 */
#include "app/Main.h"

#include <array>
#include <cstdint>

#include "app/SDKManager.h"
#include "platform/AdvertSdk.h"
#include "platform/AndroidCompanion.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/ScreenSleep.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "ui/EventManager.h"
#include "ui/Localization.h"
#include "ui/StoredValues.h"
#include "ui/UConst.h"
#include "ui/UtilResources.h"

namespace zorbel {

namespace {

// The studio's other titles in the table's fixed order; the AppleStore build lists one more.
constexpr std::array<EGameType, 23> kTableOrder{
    EGameType::PuzzlePond,   EGameType::RocketRadish, EGameType::MuffinMaker,
    EGameType::LuckyHook,    EGameType::StarHopper,   EGameType::TurnipTowers,
    EGameType::PawPals,      EGameType::BrickBurrow,  EGameType::MoleMatch,
    EGameType::CloudKite,    EGameType::PirateParrot, EGameType::SnowySlope,
    EGameType::BeeBuzz,      EGameType::DinoDig,      EGameType::MelodyMeadow,
    EGameType::KnightNibble, EGameType::GardenGrow,   EGameType::TinyTrain,
    EGameType::OwlQuiz,      EGameType::BubbleBounce, EGameType::SpookyStreet,
    EGameType::SoccerSprout, EGameType::CardCastle,
};
constexpr EGameType kAppleStoreExtra = EGameType::HarborHaul;

}  // namespace

// The first settings pass their current value as the fallback, so an absent key changes nothing.
// The title lists are cleared first, so applying a second configuration replaces them instead of
// adding to them.
void Main::ApplyConfig(const Config& config) {
    isDebug = config.GetBool("debug", isDebug);
    identifier = config.GetString("identifier", identifier);
    curVersion = static_cast<int32_t>(config.GetInt("curVersion", curVersion));
    // An absent key keeps the present channel, while an unknown name resets it to None. Letters
    // must match exactly: "TapTap" is accepted, "taptap" is not.
    if (config.Has("channel")) {
        const std::string name = config.GetString("channel");
        if (const auto channel = ChannelTypeFromName(name)) {
            channelType = *channel;
        } else {
            LogError("config: 'channel' \"" + name + "\" is not a channel; using None");
            channelType = EChannelType::None;
        }
    }
    if (config.Has("title")) {
        const std::string name = config.GetString("title");
        if (const auto title = GameTypeFromName(name)) {
            gameType = *title;
        } else {
            LogError("config: 'title' \"" + name + "\" is not a studio title; using None");
        }
    }
    adGameList.clear();
    if (const nlohmann::json* list = config.Find("adGameList")) {
        // Iterating a plain JSON value would visit that value itself, so a bare string would pass
        // as a one-entry list. The empty array stops that, and the check after the loop reports
        // it.
        for (const auto& entry : list->is_array() ? *list : nlohmann::json::array()) {
            // The type test comes first because get<std::string>() throws on a number or an
            // object.
            const auto title =
                entry.is_string() ? GameTypeFromName(entry.get<std::string>()) : std::nullopt;
            if (title) {
                adGameList.push_back(*title);
            } else {
                LogError("config: 'adGameList' entry " + entry.dump() + " is not a title; skipped");
            }
        }
        if (!list->is_array()) LogError("config: 'adGameList' must be a list of title names");
    }
    links.privacyUrl = config.GetString("links.PrivacyUrl");
    links.privacyUrlGoogle = config.GetString("links.PrivacyUrl_Google");
    links.userAgreementUrl = config.GetString("links.UserAgreementUrl");
    links.privacyUrlAlt = config.GetString("links.PrivacyUrl_Alt");
    links.userAgreementUrlAlt = config.GetString("links.UserAgreementUrl_Alt");
    links.sorvikGamePage = config.GetString("links.sorvikGamePage");
    moreGameSorvik = config.GetString("links.MoreGame_Sorvik");
    moreGameGooglePlay = config.GetString("links.MoreGame_GooglePlay");
    moreGameTapTap = config.GetString("links.MoreGame_TapTap");
    // Awake repeats this call, since the channel that selects the store may still change there.
    ApplyMoreGameLinks();
    titleLinks.clear();
    if (const nlohmann::json* titles = config.Find("titles"); titles && titles->is_object()) {
        for (const auto& [name, record] : titles->items()) {
            const auto title = GameTypeFromName(name);
            // One bad record is skipped on its own; the remaining titles are still read.
            if (!title || !record.is_object()) {
                LogError("config: 'titles." + name + "' is not a title record; skipped");
                continue;
            }
            const std::string base = "titles." + name + ".";
            // The values are positional and all strings, so the compiler would not notice two
            // swapped links. Keep them in the order in which TitleLinks declares its fields.
            titleLinks[*title] = {
                config.GetString(base + "appleId"), config.GetString(base + "androidUrl"),
                config.GetString(base + "tapUrl"), config.GetString(base + "coolApkUrl"),
                config.GetString(base + "sorvikUrl")};
        }
    }
}

// ----- life cycle

void Main::Awake() {
    // The loop runs at m_targetFrameRate (WindowLoop::kFramesPerSecond).
    GetChannel();
    // Must follow GetChannel: the store is chosen from channelType, which that call may just have
    // replaced.
    ApplyMoreGameLinks();
    // Only a root object is handed over; for a child the call is skipped.
    if (gameObject() && !gameObject()->parent()) world()->DontDestroyOnLoad(gameObject());
}

void Main::ApplyMoreGameLinks() const {
    using Store = Util::MoreGameLinks::Store;
    // Every channel but these two, AppleStore and None included, counts as Other.
    const Store store = channelType == EChannelType::Sorvik       ? Store::Sorvik
                        : channelType == EChannelType::GooglePlay ? Store::GooglePlay
                                                                  : Store::Other;
    Util::SetMoreGameLinks({store, moreGameSorvik, moreGameGooglePlay, moreGameTapTap});
}

void Main::Start() {
    KeepScreenOn(true);
    // The table has to exist before DressLocalAdverts, which makes one house advert for each of
    // its rows.
    InitTarnixGameData();
    LogInfo("当前游戏：" + std::string(GameTypeName(gameType)) + " 当前渠道：" +
            std::string(ChannelTypeName(channelType)));
    SetLogToStderr(isDebug);
    // The cast gives null when another advert network, or none, is in use; the house adverts and
    // the language handler are then not set up.
    if (auto* network = dynamic_cast<LocalAdNetwork*>(GetAdvertSdk())) {
        DressLocalAdverts(*network);
        network->SetActionHandler([](const HouseAdvert& advert) { Open(advert.link); });
        // The house adverts and their screen follow the player's language.
        engine::Ref<Main> self(this);
        EventManager::Instance().Register(
            "language_change",
            EventHandler::Bind(this, kLanguageChangeTag, [self](const std::any&, const Event&) {
                // Component and network are both looked up again at event time, so the handler
                // does nothing if either has gone since it was registered.
                Main* main = self.Get();
                auto* local = dynamic_cast<LocalAdNetwork*>(GetAdvertSdk());
                if (main && local) main->DressLocalAdverts(*local);
            }));
    }
    if (SDKManager* facade = SDKManager::Instance()) facade->InitSDKManager();
}

void Main::OnApplicationQuit() {
    KeepScreenOn(false);
}

// ----- channel and titles

std::string Main::GetChannel() {
    // Returns an empty text and leaves channelType alone when there is no Android side. Otherwise
    // the raw text is returned, even if it maps to None.
    AndroidCompanion* companion = GetAndroidCompanion();
    // Without an Android side the channel of the layout data (the configuration) stands.
    if (!companion || !companion->IsAndroidSide()) return {};
    const std::string text = companion->GetChannel();
    channelType = ChannelFromCompanionText(text);
    LogInfo("cur channel " + text);
    return text;
}

// The first two arguments are language keys such as "game_PawPals", not display texts. Seven
// strings follow one another before the icon name's end, so check the argument order at the call.
TarnixGameData Main::CreateTarnixGameData(std::string nameKey, std::string introduceKey,
                                          std::string appleId, std::string androidUrl,
                                          std::string tapUrl, std::string coolApkUrl,
                                          std::string sorvikUrl, std::string iconFileName,
                                          EGameType type) {
    // (Inside an editor the current title's name would be stored; on devices never.)
    TarnixGameData d;
    d.gameType = type;
    d.name = std::move(nameKey);
    d.introduce = std::move(introduceKey);
    d.appleId = std::move(appleId);
    d.androidUrl = std::move(androidUrl);
    d.android_TAP_URL = std::move(tapUrl);
    d.android_COOL_URL = std::move(coolApkUrl);
    d.android_Sorvik_URL = std::move(sorvikUrl);
    d.iconName = std::move(iconFileName);
    return d;
}

// Rebuilds the whole table, so a repeated call creates no duplicates. It holds 23 titles, or 24 on
// the AppleStore channel, and reads titleLinks and channelType as they are now; a later change to
// either needs another call.
void Main::InitTarnixGameData() {
    tarnixGameDataList.clear();
    auto add = [this](EGameType type) {
        const TitleTexts& t = TitleTextsOf(type);
        const auto it = titleLinks.find(type);
        // A title without a configured record stays in the table with empty links.
        const TitleLinks l = it == titleLinks.end() ? TitleLinks{} : it->second;
        tarnixGameDataList.push_back(CreateTarnixGameData(
            TitleNameKey(type), TitleIntroduceKey(type), l.appleId, l.androidUrl, l.tapUrl,
            l.coolApkUrl, l.sorvikUrl, t.enumName, type));
    };
    for (EGameType type : kTableOrder) add(type);
    if (channelType == EChannelType::AppleStore) add(kAppleStoreExtra);

    // Missing icons are gathered into one comma-separated log line, and their titles are kept.
    std::string missing;
    for (const TarnixGameData& d : tarnixGameDataList) {
        if (IconFile(d).empty()) missing += (missing.empty() ? "" : ", ") + d.iconName;
    }
    if (!missing.empty()) {
        LogError("title icons missing under " + std::string(UConst::TarnixGameIconPath) + ": " +
                 missing);
    }
}

std::string Main::IconFile(const TarnixGameData& data) const {
    engine::World* w = world();
    if (!w || data.iconName.empty()) return {};
    const auto file = w->resources().FindFile(
        std::string(UConst::TarnixGameIconPath) + data.iconName, {".png", ".svg"});
    return file ? file->string() : std::string();
}

std::vector<HouseAdvert> Main::HouseAdverts() const {
    std::vector<HouseAdvert> out;
    for (const TarnixGameData& d : tarnixGameDataList) {
        // Passing false makes the link follow the current channel. A missing icon leaves an empty
        // path in the advert.
        out.push_back(
            {d.GameName(), d.GameIntroduce(), IconFile(d), MarketLink(d, channelType, false)});
    }
    return out;
}

AdScreenTexts Main::AdvertScreenTexts() const {
    AdScreenTexts texts;
    // Looked up without recording a singleton: the scene's table may be a passing one.
    engine::World* w = world();
    const Localization* loc = w ? w->FindObjectOfType<Localization>(true) : nullptr;
    // A text the language table lacks keeps the network's own.
    auto take = [loc](std::string& field, std::string_view key) {
        // Without a language table every field keeps its default.
        if (!loc) return;
        if (std::string text = loc->GetString(key); !text.empty()) field = std::move(text);
    };
    take(texts.label, "ad_label");
    take(texts.action, "ad_action");
    take(texts.rewardIn, "ad_rewardIn");
    take(texts.rewarded, "ad_rewarded");
    return texts;
}

// Texts are resolved at the moment of the call, so both sets are handed over again after a
// language change.
void Main::DressLocalAdverts(LocalAdNetwork& network) const {
    network.SetHouseAdverts(HouseAdverts());
    network.SetScreenTexts(AdvertScreenTexts());
}

// Returns a copy, so the result stays valid when the table is rebuilt.
std::optional<TarnixGameData> Main::GetTarnixGameData(EGameType type) const {
    for (const TarnixGameData& d : tarnixGameDataList) {
        if (d.gameType == type) return d;
    }
    return std::nullopt;
}

std::optional<TarnixGameData> Main::GetCurTarnixGameData() {
    // The stored copy is overwritten on each call, also with nothing when the current title has no
    // row.
    curGameData = GetTarnixGameData(gameType);
    return curGameData;
}

std::optional<TarnixGameData> Main::GetRandomAdGameData() const {
    if (adGameList.empty()) {
        LogError("adGameList is empty; no title to promote");
        return std::nullopt;
    }
    const int32_t i = Platform::Random().Range(0, static_cast<int32_t>(adGameList.size()));
    // The list may name a title that has no row, such as TinyTavern; the result is then empty
    // although the draw succeeded.
    return GetTarnixGameData(adGameList[static_cast<size_t>(i)]);
}

std::optional<TarnixGameData> Main::GetRandomTarnixGameData() const {
    // Drawing until another title comes up needs one to exist.
    const bool anyOther = std::any_of(tarnixGameDataList.begin(), tarnixGameDataList.end(),
                                      [this](const auto& d) { return d.gameType != gameType; });
    // Without this exit the loop below would never end on an empty table or one holding only the
    // current title.
    if (!anyOther) {
        LogError("the title table has no other title to choose");
        return std::nullopt;
    }
    while (true) {
        const int32_t i =
            Platform::Random().Range(0, static_cast<int32_t>(tarnixGameDataList.size()));
        const TarnixGameData& d = tarnixGameDataList[static_cast<size_t>(i)];
        // A draw of the current title is thrown away and repeated: if PawPals is current, index 6
        // of the table leads to another draw.
        if (d.gameType != gameType) return d;
    }
}

// ----- links

void Main::Open(std::string_view url) {
    if (!Platform::HasDevice()) {
        LogError("link not opened, no device: '" + std::string(url) + "'");
        return;
    }
    Platform::Device().OpenLink(url);
}

// The result refers to a field inside data, so it must not be used after data is gone. isSorvik
// asks for the Sorvik page whatever the channel, except on GooglePlay, which keeps its own link.
// On TapTap, for example, true gives android_Sorvik_URL and false gives android_TAP_URL.
const std::string& Main::MarketLink(const TarnixGameData& data, EChannelType channel,
                                    bool isSorvik) {
    if (isSorvik) {
        return channel == EChannelType::GooglePlay ? data.androidUrl : data.android_Sorvik_URL;
    }
    switch (channel) {
        case EChannelType::GooglePlay:
            return data.androidUrl;
        case EChannelType::Sorvik:
            return data.android_Sorvik_URL;
        case EChannelType::CoolApk:
            return data.android_COOL_URL;
        // Channels without a case of their own, such as WDJ or MoMoYu, share the TapTap link.
        default:
            return data.android_TAP_URL;
    }
}

void Main::OpenGameOnMarket(const std::optional<TarnixGameData>& data, bool isSorvik) {
    // Title lookups return nothing for a title without a row, so their result can be passed
    // straight in here.
    if (!data) {
        LogError("data is null");
        return;
    }
    Open(MarketLink(*data, channelType, isSorvik));
}

void Main::OpenCurGameOnMarket(bool isSorvik) {
    // Looks the title up afresh, which also refreshes curGameData.
    OpenGameOnMarket(GetCurTarnixGameData(), isSorvik);
}

void Main::AndroidNativeShare(std::string_view shareText) {
    AndroidCompanion* companion = GetAndroidCompanion();
    if (!companion) {
        LogError("share: no companion side in this build");
        return;
    }
    companion->Share(shareText);
}

void Main::OpenPrivacy() {
    // Both international stores use the Google text of the policy; every other channel, None
    // included, gets the general one.
    const bool international =
        channelType == EChannelType::GooglePlay || channelType == EChannelType::AppleStore;
    Open(international ? links.privacyUrlGoogle : links.privacyUrl);
}

void Main::OpenUserAgreement() {
    Open(links.userAgreementUrl);
}

void Main::OpenPrivacyAlt() {
    Open(links.privacyUrlAlt);
}

void Main::OpenUserAgreementAlt() {
    Open(links.userAgreementUrlAlt);
}

void Main::OpenAgeTip() {
    LogError(std::string(kAgeTipMissing));
    Open("");
}

void Main::SetEnterGameNumber() {
    // At the top of its integer the count stays there.
    const int32_t entered = StoredValues::ReadInt(UConst::EnterGameNumber);
    // The comparison comes before the addition because signed overflow is undefined: 4 becomes 5,
    // while 2147483647 stays as it is.
    enterGameNumber = entered < INT32_MAX ? entered + 1 : entered;
    Platform::Store().SetInt(UConst::EnterGameNumber, enterGameNumber);
}

}  // namespace zorbel
