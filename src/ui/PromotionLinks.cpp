/*
 * Keeps one program-wide set of links, built from the configuration and replaced as a whole.
 */
#include "ui/PromotionLinks.h"

#include "platform/Config.h"

namespace zorbel {

namespace {
// Made on first use, so a read before SetPromotionLinks sees the defaults of the struct.
PromotionLinks& Current() {
    static PromotionLinks links;
    return links;
}
}  // namespace

PromotionLinks PromotionLinks::FromConfig(const Config& config) {
    PromotionLinks l;
    l.joinGroup = config.GetString("promotion.joinGroup", l.joinGroup);
    l.marketDetails = config.GetString("promotion.marketDetails", l.marketDetails);
    l.slideTitle = config.GetString("promotion.slideTitle.name", l.slideTitle);
    l.slideTitleUrl = config.GetString("promotion.slideTitle.url", l.slideTitleUrl);
    l.slideTitleImage = config.GetString("promotion.slideTitle.image", l.slideTitleImage);
    return l;
}

// The reference stays valid, but a later SetPromotionLinks changes what it shows; copy a string to
// keep the old value.
const PromotionLinks& GetPromotionLinks() {
    return Current();
}

void SetPromotionLinks(PromotionLinks links) {
    Current() = std::move(links);
}

}  // namespace zorbel
