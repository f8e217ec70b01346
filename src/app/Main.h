#pragma once
// Main: the bootstrap. It survives every scene load, finds out at creation through which
// channel this copy came, and at its start builds the table of the studio's other titles,
// sets the log output and opens the ad facade's consent gate. For the rest of the run it
// tells the current title and channel and opens the store, document and share links.
//
// Layout data comes from the build configuration (ApplyConfig): "channel", "title",
// "debug", "identifier", "curVersion", "adGameList", "links.*" and "titles.<Name>.*".
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/EChannelType.h"
#include "app/EGameType.h"
#include "app/TarnixGameData.h"
#include "platform/ads/LocalAdNetwork.h"
#include "ui/AppShellInterface.h"
#include "ui/Singleton.h"

namespace zorbel {

class Config;

class Main : public Singleton<Main>, public IAppShell {
public:
    static constexpr int m_targetFrameRate = 30;
    static constexpr std::string_view kAgeTipMissing = "暂未设置适龄提示URL，，请设置";

    // ----- layout data
    bool isDebug = false;
    std::string identifier;
    int32_t curVersion = 0;
    EGameType gameType = EGameType::None;
    EChannelType channelType = EChannelType::None;
    std::vector<EGameType> adGameList;

    // The document links of this build.
    struct Links {
        std::string privacyUrl;        // Chinese privacy policy
        std::string privacyUrlGoogle;  // international privacy policy
        std::string userAgreementUrl;
        std::string privacyUrlAlt;  // the second publisher's pair
        std::string userAgreementUrlAlt;
        std::string sorvikGamePage;  // a game's page on the store's website, "{0}": its id
    } links;

    // A title's store ids and links, from the configuration.
    struct TitleLinks {
        std::string appleId;
        std::string androidUrl;
        std::string tapUrl;
        std::string coolApkUrl;
        std::string sorvikUrl;
    };
    std::map<EGameType, TitleLinks> titleLinks;

    // ----- run-time state
    std::vector<TarnixGameData> tarnixGameDataList;
    std::optional<TarnixGameData> curGameData;
    int32_t enterGameNumber = 0;

    // Sets the layout data from the build configuration; bad values are logged and skipped.
    void ApplyConfig(const Config& config);

    // The channel text of the Android side (empty without one); sets channelType from it.
    std::string GetChannel();

    void InitTarnixGameData();
    // `nameKey` and `introduceKey` are the language keys of the title's name and pitch.
    TarnixGameData CreateTarnixGameData(std::string nameKey, std::string introduceKey,
                                        std::string appleId, std::string androidUrl,
                                        std::string tapUrl, std::string coolApkUrl,
                                        std::string sorvikUrl, std::string iconFileName,
                                        EGameType type);

    std::optional<TarnixGameData> GetTarnixGameData(EGameType type) const;
    std::optional<TarnixGameData> GetCurTarnixGameData();
    std::optional<TarnixGameData> GetRandomAdGameData() const;
    std::optional<TarnixGameData> GetRandomTarnixGameData() const;

    void OpenGameOnMarket(const std::optional<TarnixGameData>& data, bool isSorvik);
    void OpenCurGameOnMarket(bool isSorvik);
    // The link OpenGameOnMarket opens for the record on the channel.
    static const std::string& MarketLink(const TarnixGameData& data, EChannelType channel,
                                         bool isSorvik);
    void AndroidNativeShare(std::string_view shareText);

    void OpenPrivacy() override;
    void OpenUserAgreement() override;
    bool IsGooglePlay() const override { return channelType == EChannelType::GooglePlay; }
    void OpenPrivacyAlt();
    void OpenUserAgreementAlt();
    void OpenAgeTip();

    // Counts one more entry under "EnterGameNumber_u" and keeps the sum.
    void SetEnterGameNumber();
    int32_t EnterGameNumber() const { return enterGameNumber; }
    void SetCurGameType(EGameType type) { gameType = type; }

    // The house adverts of the local advert network: every title's name, pitch, icon and
    // store page, in the current language.
    std::vector<HouseAdvert> HouseAdverts() const;
    // The advert screen's own texts in the current language.
    AdScreenTexts AdvertScreenTexts() const;
    // Both given to the network (at the start and at every language change).
    void DressLocalAdverts(LocalAdNetwork& network) const;
    // The icon file of a record (empty when there is none).
    std::string IconFile(const TarnixGameData& data) const;

    // Opens a link through the device; without one the link is logged and left.
    static void Open(std::string_view url);

    // The links of the studio's list of games ("links.MoreGame_*"), for Util::MoreGame.
    std::string moreGameSorvik;
    std::string moreGameGooglePlay;
    std::string moreGameTapTap;

protected:
    static constexpr uintptr_t kLanguageChangeTag = 1;
    void Awake() override;
    // Tells Util::MoreGame the channel's store and the links.
    void ApplyMoreGameLinks() const;
    void Start() override;
    void OnApplicationQuit() override;
};

}  // namespace zorbel
