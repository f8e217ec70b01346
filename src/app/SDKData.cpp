/*
 * Turns a JSON record into an SDKData through one table that pairs each accepted name with the
 * member it fills. FromJson walks the record's entries, looks each key up in the table and stores
 * the value only when its JSON type matches the row's kind. Whatever is absent or refused keeps
 * the struct's default. A new field needs both a member in SDKData and a row here; without the row
 * its key is reported as unknown.
 */
#include "app/SDKData.h"

#include <variant>

#include "platform/Log.h"

namespace zorbel {

namespace {

// Selects the type test and the variant alternative used in FromJson, so a new kind also needs a
// case in its switch.
enum class Kind { Text, Bool, Int };
struct Field {
    const char* name;
    Kind kind;
    // A pointer to member names a slot in whichever SDKData it is applied to, so one constant
    // table serves all calls. The alternative held must agree with kind, since std::get throws
    // std::bad_variant_access on a mismatch.
    std::variant<std::string SDKData::*, bool SDKData::*, int32_t SDKData::*> member;
};

// Names are matched exactly, case and spelling included, so configuration keys must be written as
// here: gadIOSReweardVideoPosID is found, a respelled form is not. The order of rows has no effect
// while names stay unique; of two rows with one name the last would win.
const Field kFields[] = {
    {"appName", Kind::Text, &SDKData::appName},
    {"tdID", Kind::Text, &SDKData::tdID},
    {"admobAndroidAppID", Kind::Text, &SDKData::admobAndroidAppID},
    {"admobAndroidBannerID", Kind::Text, &SDKData::admobAndroidBannerID},
    {"admobAndroidInterstitialID", Kind::Text, &SDKData::admobAndroidInterstitialID},
    {"admobAndroidRewardVideoID", Kind::Text, &SDKData::admobAndroidRewardVideoID},
    {"admobAndroidNatieID", Kind::Text, &SDKData::admobAndroidNatieID},
    {"admobIOSAppID", Kind::Text, &SDKData::admobIOSAppID},
    {"admobIOSBannerID", Kind::Text, &SDKData::admobIOSBannerID},
    {"admobIOSInterstitialID", Kind::Text, &SDKData::admobIOSInterstitialID},
    {"admobIOSRewardVideoID", Kind::Text, &SDKData::admobIOSRewardVideoID},
    {"admobIOSNatieID", Kind::Text, &SDKData::admobIOSNatieID},
    {"mtaAndroidAppKey", Kind::Text, &SDKData::mtaAndroidAppKey},
    {"mtaIOSAppKey", Kind::Text, &SDKData::mtaIOSAppKey},
    {"engineAdsAndroidGameId", Kind::Text, &SDKData::engineAdsAndroidGameId},
    {"engineAdsIOSGameId", Kind::Text, &SDKData::engineAdsIOSGameId},
    {"gadAPPID", Kind::Text, &SDKData::gadAPPID},
    {"gadBannerPosID", Kind::Text, &SDKData::gadBannerPosID},
    {"gadInterteristalPosID", Kind::Text, &SDKData::gadInterteristalPosID},
    {"gadBannerPosIDV2", Kind::Text, &SDKData::gadBannerPosIDV2},
    {"videoGadInterAds", Kind::Bool, &SDKData::videoGadInterAds},
    {"gadInterteristalPosIDV2", Kind::Text, &SDKData::gadInterteristalPosIDV2},
    {"gadRewardVideoPosID", Kind::Text, &SDKData::gadRewardVideoPosID},
    {"gadSplashPosID", Kind::Text, &SDKData::gadSplashPosID},
    {"gadNativeExpressPosId", Kind::Text, &SDKData::gadNativeExpressPosId},
    {"gadIOSAPPID", Kind::Text, &SDKData::gadIOSAPPID},
    {"gadIOSInterPosIDV2", Kind::Text, &SDKData::gadIOSInterPosIDV2},
    {"gadIOSBannerPosIDV2", Kind::Text, &SDKData::gadIOSBannerPosIDV2},
    {"gadIOSReweardVideoPosID", Kind::Text, &SDKData::gadIOSReweardVideoPosID},
    {"gadIOSNativeExpressPosID", Kind::Text, &SDKData::gadIOSNativeExpressPosID},
    {"gadJuHe", Kind::Bool, &SDKData::gadJuHe},
    {"gad_JH_RewardVideoPosId", Kind::Text, &SDKData::gad_JH_RewardVideoPosId},
    {"gad_JH_InterPosId", Kind::Text, &SDKData::gad_JH_InterPosId},
    {"gad_JH_IOS_RewardVideoPosId", Kind::Text, &SDKData::gad_JH_IOS_RewardVideoPosId},
    {"gad_JH_IOS_InterPosId", Kind::Text, &SDKData::gad_JH_IOS_InterPosId},
    {"mtpGameId", Kind::Int, &SDKData::mtpGameId},
    {"mtpAppKey", Kind::Text, &SDKData::mtpAppKey},
    {"umAndroidKey", Kind::Text, &SDKData::umAndroidKey},
    {"umIOSKey", Kind::Text, &SDKData::umIOSKey},
    {"buglyAndroidId", Kind::Text, &SDKData::buglyAndroidId},
    {"buglyIOSId", Kind::Text, &SDKData::buglyIOSId},
    {"ymAppid", Kind::Text, &SDKData::ymAppid},
    {"ymBannerId", Kind::Text, &SDKData::ymBannerId},
    {"ymInterImageId", Kind::Text, &SDKData::ymInterImageId},
    {"ymInterVideoId", Kind::Text, &SDKData::ymInterVideoId},
    {"ymRewardVideoId", Kind::Text, &SDKData::ymRewardVideoId},
    {"ttAppid", Kind::Text, &SDKData::ttAppid},
    {"ttBannerCodeId", Kind::Text, &SDKData::ttBannerCodeId},
    {"ttInterCodeId", Kind::Text, &SDKData::ttInterCodeId},
    {"ttRewardVideoCodeId", Kind::Text, &SDKData::ttRewardVideoCodeId},
    {"ttIOSAppid", Kind::Text, &SDKData::ttIOSAppid},
    {"ttIOSBannerCodeId", Kind::Text, &SDKData::ttIOSBannerCodeId},
    {"ttIOSInterCodeId", Kind::Text, &SDKData::ttIOSInterCodeId},
    {"ttIOSRewardVideoCodeId", Kind::Text, &SDKData::ttIOSRewardVideoCodeId},
    {"topOnAppKey", Kind::Text, &SDKData::topOnAppKey},
    {"topOnAndroidAppId", Kind::Text, &SDKData::topOnAndroidAppId},
    {"topOnAndroidInterId", Kind::Text, &SDKData::topOnAndroidInterId},
    {"topOnAndroidRewardVideoId", Kind::Text, &SDKData::topOnAndroidRewardVideoId},
    {"topOnIOSAppId", Kind::Text, &SDKData::topOnIOSAppId},
    {"topOnIOSInterId", Kind::Text, &SDKData::topOnIOSInterId},
    {"topOnIOSRewardVideoId", Kind::Text, &SDKData::topOnIOSRewardVideoId},
    {"gameKey_Talvo", Kind::Text, &SDKData::gameKey_Talvo},
    {"adTalvoAppid", Kind::Text, &SDKData::adTalvoAppid},
    {"adTalvoInterPosId", Kind::Text, &SDKData::adTalvoInterPosId},
    {"adTalvoRewardPosId", Kind::Text, &SDKData::adTalvoRewardPosId},
    {"adTalvoFullScreenPosId", Kind::Text, &SDKData::adTalvoFullScreenPosId},
    {"gameTalvoRateKey", Kind::Text, &SDKData::gameTalvoRateKey},
    {"gameTalvoForumKey", Kind::Text, &SDKData::gameTalvoForumKey},
};

}  // namespace

SDKData SDKData::FromJson(const nlohmann::json& record) {
    SDKData data;
    // A null record counts as no configuration and gives the defaults silently; another
    // non-object, such as a list, gives the same defaults but is logged.
    if (record.is_null()) return data;
    if (!record.is_object()) {
        LogError("SDKData: the record must be a JSON object; every id stays empty");
        return data;
    }
    for (const auto& [key, value] : record.items()) {
        const Field* field = nullptr;
        for (const Field& f : kFields) {
            if (key == f.name) field = &f;
        }
        if (!field) {
            LogError("SDKData: unknown field '" + key + "' ignored");
            continue;
        }
        // Set by the type test in the chosen case, so one message after the switch covers all
        // kinds.
        bool ok = false;
        switch (field->kind) {
            case Kind::Text:
                // The value is fetched only after the test has passed, because get would throw on
                // another type. A bare 123 is therefore refused for a text field and must be
                // written as "123".
                if ((ok = value.is_string())) {
                    data.*std::get<std::string SDKData::*>(field->member) =
                        value.get<std::string>();
                }
                break;
            case Kind::Bool:
                // Only true and false pass; 1 or "true" is refused and the flag stays as it was.
                if ((ok = value.is_boolean())) {
                    data.*std::get<bool SDKData::*>(field->member) = value.get<bool>();
                }
                break;
            case Kind::Int:
                // The value is read as 64 bits before narrowing: 3000000000 is a JSON integer but
                // lies above 2147483647, so it is refused instead of being cut to 32 bits. 5.0
                // fails earlier, being a floating-point number.
                if ((ok = value.is_number_integer() && value.get<int64_t>() >= INT32_MIN &&
                          value.get<int64_t>() <= INT32_MAX)) {
                    data.*std::get<int32_t SDKData::*>(field->member) =
                        static_cast<int32_t>(value.get<int64_t>());
                }
                break;
        }
        if (!ok) LogError("SDKData: field '" + key + "' has a value of the wrong kind; ignored");
    }
    return data;
}

}  // namespace zorbel
