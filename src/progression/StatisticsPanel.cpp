/*
 * Shows the lifetime figures and turns the output record into a bar chart. ChartOf is the pure
 * part: it scales the samples of a span to heights from 0 to 1, and DrawChart then stretches those
 * over the chart area. Show and OnRedraw refresh both figures and chart, while switching the span
 * redraws only the chart. The chosen span is kept in the panel, so it survives closing and
 * reopening.
 */
#include "progression/StatisticsPanel.h"

#include <algorithm>
#include <string>

#include "economy/AmountNotation.h"
#include "economy/PlayerStatistics.h"
#include "platform/engine/RectTransform.h"
#include "ui/LanguageFile.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/UConst.h"
#include "ui/Util.h"

namespace zorbel {

namespace {

// Built anew from the same method and panel for registering and unregistering, so no handler has
// to be stored.
EventHandler Handler(StatisticsPanel* panel) {
    return EventHandler::Of<&StatisticsPanel::OnRedraw>(panel);
}

void PlayButton() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio(SoundType::Button);
}

// Whole hours and the minutes left over; seconds are dropped and hours don't roll over into days.
// 7384 seconds give 2 and 3.
std::string Duration(int32_t seconds) {
    return Localization::Format("stat_time", seconds / 3600, seconds / 60 % 60);
}

// A bar never shrinks to nothing: the lowest sample still shows.
constexpr float kLowestBar = 0.08f;

}  // namespace

// Two passes: the first finds the lowest and highest sample, the second scales against them.
// Heights keep one entry per step, gaps included, so an index still stands for a place in time.
StatisticsPanel::Chart StatisticsPanel::ChartOf(const OutputRecord& record,
                                                OutputRecord::Span shown, int64_t now) {
    Chart chart;
    const std::vector<int64_t> steps = record.Steps(shown, now);
    for (const int64_t v : steps) {
        if (v == OutputRecord::kNone) continue;
        // The first real sample seeds both ends; otherwise the initial 0 would count as the lowest
        // value.
        if (chart.empty) {
            chart.lowest = chart.highest = v;
            chart.empty = false;
        }
        chart.lowest = std::min(chart.lowest, v);
        chart.highest = std::max(chart.highest, v);
    }
    chart.heights.reserve(steps.size());
    const double range = static_cast<double>(chart.highest - chart.lowest);
    for (const int64_t v : steps) {
        if (v == OutputRecord::kNone) {
            chart.heights.push_back(-1.0f);
        } else if (range <= 0) {
            // All samples are equal, so there is no range to divide by; they draw as full bars.
            chart.heights.push_back(1.0f);
        } else {
            const double share = static_cast<double>(v - chart.lowest) / range;
            // With a lowest of 100 and a highest of 300, a sample of 200 has a share of 0.5 and a
            // height of 0.08 + 0.92 * 0.5 = 0.54.
            chart.heights.push_back(kLowestBar + (1.0f - kLowestBar) * static_cast<float>(share));
        }
    }
    return chart;
}

void StatisticsPanel::OnEnable() {
    EventManager::Instance().Register(UConst::Event_LanguageChanage, Handler(this));
    EventManager::Instance().Register(Event_NotationChange, Handler(this));
}

// Must mirror OnEnable event for event, or a disabled panel would stay registered.
void StatisticsPanel::OnDisable() {
    EventManager::Instance().UnRegister(UConst::Event_LanguageChanage, Handler(this));
    EventManager::Instance().UnRegister(Event_NotationChange, Handler(this));
}

void StatisticsPanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    ListenCloseAndOpen(btnClose, openBtns);
    if (dayBtn) dayBtn->onClick.AddListener([this] { OnSpan(OutputRecord::Span::Day); });
    if (weekBtn) weekBtn->onClick.AddListener([this] { OnSpan(OutputRecord::Span::Week); });
}

void StatisticsPanel::Show() {
    BasePanelUI::Show();
    UpdateFigures();
    DrawChart();
}

void StatisticsPanel::OnRedraw(const std::any& /*sender*/, const Event& /*e*/) {
    // A hidden panel can skip the work because Show redraws everything.
    if (!IsShow()) return;
    UpdateFigures();
    DrawChart();
}

void StatisticsPanel::OnSpan(OutputRecord::Span shown) {
    PlayButton();
    span = shown;
    DrawChart();
}

void StatisticsPanel::UpdateFigures() {
    if (titleText) titleText->SetText(Localization::Text("stat_title"));
    const StatisticsFigures f = PlayerStatistics::Figures();
    // The order must follow the Figure enum, since values and labels are matched by index alone.
    const std::string values[kFigureCount] = {
        Notation::Shown(f.coins),     std::to_string(f.eggs),
        Duration(f.playSeconds),      Duration(f.awaySeconds),
        Notation::Shown(f.awayCoins), std::to_string(f.boosts),
        std::to_string(f.videos),     FormatComposite("{0}/s", {Notation::Shown(f.bestOutput)}),
    };
    for (int i = 0; i < kFigureCount; ++i) {
        if (valueTexts[i]) valueTexts[i]->SetText(values[i]);
    }
}

void StatisticsPanel::DrawChart() {
    const bool day = span == OutputRecord::Span::Day;
    if (daySelect) daySelect->SetActive(day);
    if (weekSelect) weekSelect->SetActive(!day);
    const Chart chart = ChartOf(PlayerStatistics::Record(), span, Util::NowSeconds());
    engine::RectTransform* area = chartArea.Get();
    const engine::Vector2 size = area ? area->size() : engine::Vector2{};
    const auto count = static_cast<float>(chart.heights.size());
    for (size_t i = 0; i < bars.size(); ++i) {
        engine::Image* bar = bars[i].Get();
        if (!bar) continue;
        // Bars beyond the span's steps count as gaps and are hidden, which matters when a shorter
        // span follows a longer one.
        const float height = i < chart.heights.size() ? chart.heights[i] : -1.0f;
        bar->gameObject()->SetActive(height >= 0);
        if (height < 0) continue;
        engine::RectTransform* rect = bar->rectTransform();
        // The count can't be zero here, because a height of 0 or more comes from an existing step.
        // An area 672 wide with 168 steps gives steps of 4 and bars of 3, leaving a gap of 1; very
        // narrow steps still get a bar 1 wide.
        const float step = size.x / count;
        rect->anchoredPosition = {step * static_cast<float>(i), 0};
        rect->sizeDelta = {std::max(1.0f, step - 1.0f), size.y * height};
    }
    if (emptyText) {
        emptyText->gameObject()->SetActive(chart.empty);
        emptyText->SetText(Localization::Text("stat_none"));
    }
    if (highText) {
        highText->SetText(
            chart.empty
                ? std::string()
                : FormatComposite("{0}/s", {Notation::Shown(OutputRecord::Amount(chart.highest))}));
    }
    // Also blank when both ends are equal, as it would only repeat the high label.
    if (lowText) {
        lowText->SetText(
            chart.empty || chart.lowest == chart.highest
                ? std::string()
                : FormatComposite("{0}/s", {Notation::Shown(OutputRecord::Amount(chart.lowest))}));
    }
    if (startText) startText->SetText(Localization::Text(day ? "stat_dayAgo" : "stat_weekAgo"));
}

}  // namespace zorbel
