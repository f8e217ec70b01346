#pragma once
// The studio's account ids of every advert and analytics service, read from the build
// configuration (section "ads.sdkData") by field name.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace zorbel {

struct SDKData {
    std::string appName;
    std::string tdID;
    std::string admobAndroidAppID;
    std::string admobAndroidBannerID;
    std::string admobAndroidInterstitialID;
    std::string admobAndroidRewardVideoID;
    std::string admobAndroidNatieID;
    std::string admobIOSAppID;
    std::string admobIOSBannerID;
    std::string admobIOSInterstitialID;
    std::string admobIOSRewardVideoID;
    std::string admobIOSNatieID;
    std::string mtaAndroidAppKey;
    std::string mtaIOSAppKey;
    std::string engineAdsAndroidGameId;
    std::string engineAdsIOSGameId;
    std::string gadAPPID;
    std::string gadBannerPosID;
    std::string gadInterteristalPosID;
    std::string gadBannerPosIDV2;
    bool videoGadInterAds = false;
    std::string gadInterteristalPosIDV2;
    std::string gadRewardVideoPosID;
    std::string gadSplashPosID;
    std::string gadNativeExpressPosId;
    std::string gadIOSAPPID;
    std::string gadIOSInterPosIDV2;
    std::string gadIOSBannerPosIDV2;
    std::string gadIOSReweardVideoPosID;
    std::string gadIOSNativeExpressPosID;
    bool gadJuHe = false;
    std::string gad_JH_RewardVideoPosId;
    std::string gad_JH_InterPosId;
    std::string gad_JH_IOS_RewardVideoPosId;
    std::string gad_JH_IOS_InterPosId;
    int32_t mtpGameId = 0;
    std::string mtpAppKey;
    std::string umAndroidKey;
    std::string umIOSKey;
    std::string buglyAndroidId;
    std::string buglyIOSId;
    std::string ymAppid;
    std::string ymBannerId;
    std::string ymInterImageId;
    std::string ymInterVideoId;
    std::string ymRewardVideoId;
    std::string ttAppid;
    std::string ttBannerCodeId;
    std::string ttInterCodeId;
    std::string ttRewardVideoCodeId;
    std::string ttIOSAppid;
    std::string ttIOSBannerCodeId;
    std::string ttIOSInterCodeId;
    std::string ttIOSRewardVideoCodeId;
    std::string topOnAppKey;
    std::string topOnAndroidAppId;
    std::string topOnAndroidInterId;
    std::string topOnAndroidRewardVideoId;
    std::string topOnIOSAppId;
    std::string topOnIOSInterId;
    std::string topOnIOSRewardVideoId;
    std::string gameKey_Talvo;
    std::string adTalvoAppid;
    std::string adTalvoInterPosId;
    std::string adTalvoRewardPosId;
    std::string adTalvoFullScreenPosId;
    std::string gameTalvoRateKey;
    std::string gameTalvoForumKey;

    // Fills the fields named in `record`; a value of the wrong kind or an unknown name is
    // logged and skipped, so a bad entry costs only that entry.
    static SDKData FromJson(const nlohmann::json& record);
};

}  // namespace zorbel
