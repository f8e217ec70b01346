/*
 * Maps titles to store ids through a fixed table and opens a game's page by one of two routes: the
 * Android companion, or a link built from the template and handed to Main::Open.
 */
#include "app/SorvikStoreApp.h"

#include <array>
#include <utility>

#include "app/Main.h"
#include "platform/AndroidCompanion.h"
#include "platform/Log.h"

namespace zorbel {

namespace {

constexpr std::array<std::pair<EGameType, std::string_view>, 8> kStoreIds{{
    {EGameType::PuzzlePond, "21034"},
    {EGameType::MuffinMaker, "21187"},
    {EGameType::PawPals, "21452"},
    {EGameType::CloudKite, "21630"},
    {EGameType::BeeBuzz, "21815"},
    {EGameType::GardenGrow, "22046"},
    {EGameType::TinyTrain, "22271"},
    {EGameType::CardCastle, "22509"},
}};

}  // namespace

std::string SorvikStoreApp::GetSorvikGameId(EGameType gameType) {
    for (const auto& [type, id] : kStoreIds) {
        if (type == gameType) return std::string(id);
    }
    return {};
}

void SorvikStoreApp::OpenOnSorvikApp(std::string_view gameId, std::string_view webPage) {
    // The companion goes first and ends the call, so webPage is not looked at here, even when it
    // is empty.
    if (AndroidCompanion* companion = GetAndroidCompanion()) {
        LogInfo("call OpenOnSorvik");
        companion->OpenOnSorvik(gameId);
        return;
    }
    if (webPage.empty()) {
        LogError("store page not opened: no store app and no website link configured");
        return;
    }
    std::string link(webPage);
    // Only the first "{0}" is replaced. A template without one gets the id at its end: "id=" with
    // 21034 becomes "id=21034".
    if (const size_t at = link.find("{0}"); at != std::string::npos) {
        link.replace(at, 3, gameId);
    } else {
        link += gameId;
    }
    Main::Open(link);
}

}  // namespace zorbel
