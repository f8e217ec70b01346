#pragma once
// MessageAdsUI: an advert teaser panel with nothing beyond the base panel.
#include "ui/BasePanelUI.h"

namespace zorbel {

class MessageAdsUI : public BasePanelUI {
public:
    void BtnEvent() override { BasePanelUI::BtnEvent(); }
};

}  // namespace zorbel
