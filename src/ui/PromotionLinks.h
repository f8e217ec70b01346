#pragma once
// The studio's links that the framework opens, per build: the players' chat group, a
// package's page in the app store, and the other title the slideshow promotes. The app
// shell sets them from the configuration ("promotion.*") before the first scene is made.
#include <string>

namespace zorbel {

class Config;

struct PromotionLinks {
    // Joins the players' chat group.
    std::string joinGroup;
    // A package's page in the app store: the package id goes at "{0}", else at the end.
    std::string marketDetails = "market://details?id={0}";
    // The slideshow's other title: its name, its store page, its picture under
    // "UI/Art/AdsImage/".
    std::string slideTitle;
    std::string slideTitleUrl;
    std::string slideTitleImage;

    // "promotion.joinGroup", "promotion.marketDetails", "promotion.slideTitle.name",
    // "promotion.slideTitle.url" and "promotion.slideTitle.image"; a missing value keeps
    // the default.
    static PromotionLinks FromConfig(const Config& config);
};

const PromotionLinks& GetPromotionLinks();
void SetPromotionLinks(PromotionLinks links);

}  // namespace zorbel
