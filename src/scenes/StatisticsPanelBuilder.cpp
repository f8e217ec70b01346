/*
 * Builds the statistics screen, fills StatisticsPanel with references to its widgets, and adds the
 * button on the options screen that leads to it. It borrows the settings panel's size, so both
 * screens have the same outline and heights are again counted down from its upper edge. The
 * figures come from a table, the chart from a fixed pool of hidden bars; values, bar sizes and
 * visibility are left for the component to set. AddOptionsStatisticsButton needs the panel that
 * BuildStatisticsPanel returns, so it has to be called afterwards.
 */
#include "scenes/StatisticsPanelBuilder.h"

#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"
#include "progression/StatisticsPanel.h"
#include "scenes/SettingPanelBuilder.h"
#include "scenes/UiBuilder.h"

namespace zorbel {

namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
namespace B = UiBuilder;
namespace L = SettingPanelLayout;

constexpr float kRowWidth = 560;
constexpr float kRowHeight = 50;
constexpr Vector2 kSpanButton{170, 64};
constexpr Vector2 kChart{540, 240};

// Writes the button and its highlight straight into the panel's fields through the two references.
// The highlight is handed over as an object, not an image, so it is switched by activating it.
void MakeSpanButton(GameObject& row, std::string name, float x, std::string_view labelKey,
                    engine::Ref<engine::Button>& button, engine::Ref<engine::GameObject>& select) {
    GameObject* object = B::Child(row, std::move(name), kSpanButton, {x, 0});
    B::AddImage(*object, B::ButtonPicture(B::ButtonColor::Blue),
                B::ButtonFallback(B::ButtonColor::Blue), true);
    button = object->AddComponent<engine::Button>();
    // Made before the label, so that the green face covers the blue one but not the text. It is
    // left active here, so both spans look chosen until the panel sets them.
    GameObject* chosen = B::StretchedChild(*object, "Select");
    B::AddImage(*chosen, B::ButtonPicture(B::ButtonColor::Green),
                B::ButtonFallback(B::ButtonColor::Green));
    select = chosen;
    B::TextChild(*object, "Text", {kSpanButton.x - 20, kSpanButton.y - 12}, {0, 3},
                 {26, B::Palette::White, TextAnchor::MiddleCenter}, labelKey);
}

}  // namespace

StatisticsPanel* BuildStatisticsPanel(GameObject& parent) {
    GameObject* panelObject = B::StretchedChild(parent, "StatisticsPanel");
    auto* panel = panelObject->AddComponent<StatisticsPanel>();
    GameObject* root = B::PanelRoot(*panelObject);
    panel->rootRect = root;
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, {L::kWidth, L::kHeight})->gameObject();
    const float top = L::kHeight / 2;

    panel->titleText = B::TextChild(bg, "Title", {480, 70}, {0, top - 80}, B::TitleStyle());

    struct Row {
        const char* name;
        const char* labelKey;
    };
    // The order fixes the meaning of valueTexts: entry i of this table labels figure i, so a
    // reordering here must be matched wherever the values are written. The table needs one entry
    // for each figure, since a missing one would leave null names.
    const Row rows[StatisticsPanel::kFigureCount] = {
        {"Coins", "stat_coins"},   {"Eggs", "stat_eggs"},       {"Played", "stat_played"},
        {"Away", "stat_away"},     {"AwayPaid", "stat_awayPaid"}, {"Boosts", "stat_boosts"},
        {"Videos", "stat_videos"}, {"Best", "stat_best"},
    };
    // The 8 is the number of rows and has to follow kFigureCount. The box is 400 high and its
    // centre is at 530 - 150 - 200 = 180, so it spans 380 down to -20.
    GameObject* figures = B::Child(bg, "Figures", {kRowWidth, kRowHeight * 8}, {0, top - 150 - kRowHeight * 4});
    for (int i = 0; i < StatisticsPanel::kFigureCount; ++i) {
        // Offsets from the box's centre: the first row is at 200 - 25 = 175, the next at 125, and
        // the eighth at -175.
        const float y = kRowHeight * 4 - kRowHeight / 2 - kRowHeight * static_cast<float>(i);
        GameObject* row = B::Child(*figures, rows[i].name, {kRowWidth, kRowHeight}, {0, y});
        B::TextChild(*row, "Label", {320, kRowHeight}, {-kRowWidth / 2 + 160, 0},
                     {27, B::Palette::DarkBrown, TextAnchor::MiddleLeft}, rows[i].labelKey);
        panel->valueTexts[i] = B::TextChild(*row, "Value", {240, kRowHeight},
                                            {kRowWidth / 2 - 120, 0},
                                            {27, B::Palette::DarkBrown, TextAnchor::MiddleRight});
    }

    GameObject* spans = B::Child(bg, "Spans", {kRowWidth, kSpanButton.y}, {0, top - 600});
    // Centred at -93 and 93, which leaves 16 between the buttons.
    MakeSpanButton(*spans, "Day", -kSpanButton.x / 2 - 8, "stat_day", panel->dayBtn,
                   panel->daySelect);
    MakeSpanButton(*spans, "Week", kSpanButton.x / 2 + 8, "stat_week", panel->weekBtn,
                   panel->weekSelect);

    // The chart's centre is at 530 - 810 = -280, so it spans -160 to -400; the labels around it
    // are placed from this value and move along with it.
    const float chartY = top - 810;
    GameObject* chart = B::Child(bg, "Chart", kChart, {0, chartY});
    B::AddImage(*chart, {}, engine::Color::FromHex(0xFBE9C0));
    panel->chartArea = chart->rectTransform();
    // All the bars are made up front and kept hidden, so showing data only means placing, sizing
    // and activating as many as there are samples.
    for (int i = 0; i < StatisticsPanel::kBarCount; ++i) {
        GameObject* bar = chart->CreateUIChild("Bar" + std::to_string(i));
        engine::RectTransform* rect = bar->rectTransform();
        // Anchor and pivot are both the chart's lower left corner, so a bar's position is measured
        // from there and its height grows upwards from the base line.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->pivot = {0, 0};
        engine::Image* image = B::AddImage(*bar, {}, B::Palette::Green);
        image->color = B::Palette::Green;
        panel->bars.emplace_back(image);
        bar->SetActive(false);
    }
    // Made after the bars, inside the chart, so it is centred over the plot area.
    panel->emptyText = B::TextChild(*chart, "Empty", {kChart.x - 40, kChart.y}, {0, 0},
                                    {26, B::Palette::DarkBrown, TextAnchor::MiddleCenter});
    const B::TextStyle small{22, B::Palette::DarkBrown, TextAnchor::MiddleLeft};
    panel->highText =
        B::TextChild(bg, "High", {kChart.x, 32}, {0, chartY + kChart.y / 2 + 20}, small);
    panel->lowText =
        B::TextChild(bg, "Low", {kChart.x, 32}, {0, chartY - kChart.y / 2 - 20}, small);
    // Shares its line with "Now" below: both boxes span the chart's width, and the opposite
    // alignments put one text at each end.
    panel->startText =
        B::TextChild(bg, "Start", {kChart.x, 32}, {0, chartY - kChart.y / 2 - 54}, small);
    B::TextChild(bg, "Now", {kChart.x, 32}, {0, chartY - kChart.y / 2 - 54},
                 {22, B::Palette::DarkBrown, TextAnchor::MiddleRight}, "stat_now");

    panel->btnClose = B::CloseButton(bg);
    return panel;
}

// The height is counted from the settings panel's size, so optionsBg must be a background of that
// height: 530 - 922 puts the button at -392. No handler is attached here; the button is only
// appended to openBtns, and a second call would add a second button.
void AddOptionsStatisticsButton(StatisticsPanel& statistics, GameObject& optionsBg) {
    const float top = L::kHeight / 2;
    const B::ButtonParts link =
        B::MakeButton(optionsBg, "StatisticsBtn", B::ButtonColor::Yellow, {300, 60},
                      {0, top - 922}, "stat_open",
                      {28, B::Palette::DarkBrown, TextAnchor::MiddleCenter});
    statistics.openBtns.push_back(link.button);
}

}  // namespace zorbel
