#pragma once
// One record of the promotion slideshow: what its button does, and its picture.
#include <cstdint>
#include <string>
#include <string_view>

namespace zorbel {

enum class ETipType : int32_t {
    OPEN_URL = 0,   // open `url`
    APP_STORE = 1,  // open the store page of the package `appID`
    QUN = 2,        // join the players' chat group at `url`
};

struct AdsPanelData {
    ETipType tipType = ETipType::OPEN_URL;
    std::string appID;
    std::string url;
    std::string imagePath;  // "UI/Art/AdsImage/" + the image name

    AdsPanelData() = default;
    // The title names the record for its maker only; it is not kept.
    AdsPanelData(ETipType tipType, std::string_view title, std::string appID, std::string url,
                 std::string_view imageName);
};

}  // namespace zorbel
