#pragma once
// The Pangle (TT) network: a placeholder without behaviour in this game, and the
// network's start record, which nothing uses.
#include <string>

#include "ui/Singleton.h"

namespace zorbel {

class TTSDK : public Singleton<TTSDK> {};

struct TTADConfig {
    std::string appid;
    bool useTextureView = false;
    std::string appName;
    bool allowShowNotify = false;
    bool isDebug = false;
    int themeStatus = 0;
    bool supportMultiProcess = false;
};

}  // namespace zorbel
