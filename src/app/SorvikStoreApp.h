#pragma once
// The store app for which this build was made: each title's game id in the store and how
// to open a game's page there. With the Android side present the store app itself opens
// the page; without it, the page on the store's website opens in the browser.
#include <string>
#include <string_view>

#include "app/EGameType.h"

namespace zorbel {

class SorvikStoreApp {
public:
    // The store's id of a title: a short decimal text, empty for titles not in the store
    // (this game included).
    static std::string GetSorvikGameId(EGameType gameType);
    // `webPage` is the website link of a game's page with "{0}" where the id goes.
    static void OpenOnSorvikApp(std::string_view gameId, std::string_view webPage);
};

}  // namespace zorbel
