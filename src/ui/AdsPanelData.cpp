/*
 * Fills a record and joins the image folder and name, so "ad_0" becomes "UI/Art/AdsImage/ad_0";
 * the title is ignored.
 */
#include "ui/AdsPanelData.h"

#include "ui/UConst.h"

namespace zorbel {

AdsPanelData::AdsPanelData(ETipType tipType_, std::string_view, std::string appID_,
                           std::string url_, std::string_view imageName)
    : tipType(tipType_),
      appID(std::move(appID_)),
      url(std::move(url_)),
      imagePath(std::string(UConst::TipDataImagePath) + std::string(imageName)) {}

}  // namespace zorbel
