#pragma once
// StatisticsPanel: how the player is doing over time. The lifetime figures (coins earned,
// eggs laid, time played, time away and what it paid, boosts, videos, the best output) and
// a chart of the farms' output per second over the last day or the last week, drawn as bars
// of the game's own pictures from the saved record. Opened from the options screen.
#include <any>
#include <cstdint>
#include <vector>

#include "economy/OutputRecord.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/BasePanelUI.h"
#include "ui/EventManager.h"

namespace zorbel {

class StatisticsPanel : public BasePanelUI {
public:
    enum Figure { Coins, Eggs, Played, Away, AwayPaid, Boosts, Videos, Best, kFigureCount };
    // The chart's bars: one per step of the longest span shown (the week's hours).
    static constexpr int32_t kBarCount = 168;

    // The bars as drawn: each a height from 0 to 1, or below 0 for a step without a sample;
    // and the lowest and highest value shown.
    struct Chart {
        std::vector<float> heights;
        int64_t lowest = 0;
        int64_t highest = 0;
        bool empty = true;
    };
    static Chart ChartOf(const OutputRecord& record, OutputRecord::Span span, int64_t now);

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> valueTexts[kFigureCount];
    engine::Ref<engine::Button> dayBtn;
    engine::Ref<engine::Button> weekBtn;
    engine::Ref<engine::GameObject> daySelect;
    engine::Ref<engine::GameObject> weekSelect;
    engine::Ref<engine::RectTransform> chartArea;
    std::vector<engine::Ref<engine::Image>> bars;
    engine::Ref<engine::Text> highText;
    engine::Ref<engine::Text> lowText;
    engine::Ref<engine::Text> startText;
    engine::Ref<engine::Text> emptyText;
    engine::Ref<engine::Button> btnClose;
    std::vector<engine::Ref<engine::Button>> openBtns;

    OutputRecord::Span span = OutputRecord::Span::Day;

    using BasePanelUI::Show;
    void Show() override;
    void BtnEvent() override;
    void UpdateFigures();
    void DrawChart();
    void OnSpan(OutputRecord::Span shown);
    void OnRedraw(const std::any& sender, const Event& e);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zorbel
