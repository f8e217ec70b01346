#pragma once
// One row of the research screen: an item with its icon, name, description, level,
// bonus, a bar towards the highest level and the study button with its price (coins
// for a farm's normal research, diamonds for diamond research). At the highest level the
// button gives way to the "max level" plate.
//
// Rows are copies of the screen's template; a copy starts with no item and unbound.
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

namespace zorbel {

class SciencePanel;
class ScienceData;

class ScienceItem : public engine::Component {
public:
    // The item shown, owned by the research manager.
    ScienceData* scienceData = nullptr;
    engine::Ref<SciencePanel> panel;

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> desText;
    engine::Ref<engine::Text> addText;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Button> studyBtn;
    engine::Ref<engine::Text> studyText;
    engine::Ref<engine::Image> btnBg;
    engine::Ref<engine::GameObject> coinImage;
    engine::Ref<engine::Text> coinCount;
    engine::Ref<engine::GameObject> diamondImage;
    engine::Ref<engine::Text> diamondCount;
    engine::Ref<engine::GameObject> maxLevelMask;

    void Init(ScienceData* item);
    void UpdateBtn();
    // Binds the study button, once.
    void BtnEvent();
    void OnStudyBtnClick();

    // The bonus text of an item: "+6%", "+1.5min", "-9%".
    static std::string AdditionText(const ScienceData& item);

private:
    class Research;
    struct Running {
        bool bound = false;
        Running() = default;
        Running(const Running&) {}
        Running& operator=(const Running&) { return *this; }
    };
    bool AtMaxLevel() const;
    Running running_;
};

}  // namespace zorbel
