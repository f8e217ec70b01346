/*
 * Fills a research row from its item and sells the next level when the study button is pressed.
 * Init writes the texts, icon, price and bar and ends in UpdateBtn, which chooses between the
 * button and the max-level plate and tints the button by what the player can pay. A press builds a
 * Research action and hands it to RunAction; its Apply raises the level, binds the row again and
 * has the panel refresh the other rows, whose prices are measured against the same wallet.
 */
#include "economy/ScienceItem.h"

#include "economy/AmountNotation.h"
#include "economy/FactoryData.h"
#include "economy/GameManager.h"
#include "economy/PlayerAction.h"
#include "economy/ScienceData.h"
#include "economy/ScienceManager.h"
#include "economy/SciencePanel.h"
#include "platform/Log.h"
#include "ui/LanguageFile.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/UConst.h"

namespace zorbel {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

float Fraction(int level, int maxLevel) {
    // Both sides are converted before dividing, since whole-number division would give 0 for each
    // level below the top: 5 of 20 is 0.25. The maximum must not be zero.
    return static_cast<float>(level) / static_cast<float>(maxLevel);
}

}  // namespace

std::string ScienceItem::AdditionText(const ScienceData& item) {
    // Whole-number arithmetic where it can be, so that no float noise reaches the text.
    if (item.scienceType == ScienceType::Normal) {
        // The 2 repeats the percent per level held in ScienceTable, as do the 0.5 and 3 below, so
        // a change there has to be made here too. Level 3 reads "+6%".
        return FormatComposite("+{0}%", {std::to_string(item.level * 2)});
    }
    switch (item.diamondType) {
        case DiamondScienceType::AutoCollectTime:
        case DiamondScienceType::SpeedUpTime:
            // Half a minute per level: level 3 reads "+1.5min".
            return FormatComposite("+{0}min", {Localization::ToText(item.level * 0.5)});
        case DiamondScienceType::FreeCoin:
            return FormatComposite("+{0}%", {std::to_string(item.level * 3)});
        case DiamondScienceType::NormalScienceUse:
            break;
    }
    // Only the price reduction gets here, hence the minus: level 3 reads "-9%". Standing after the
    // switch, this return also gives a text for a value no case lists.
    return FormatComposite("-{0}%", {std::to_string(item.level * 3)});
}

void ScienceItem::BtnEvent() {
    // A second listener would make one press buy two levels. Without a button the flag stays
    // unset, so a later call can still bind.
    if (running_.bound || !studyBtn) return;
    running_.bound = true;
    studyBtn->onClick.AddListener([this] { OnStudyBtnClick(); });
}

void ScienceItem::Init(ScienceData* item) {
    scienceData = item;
    gameObject()->SetActive(true);
    if (!item) return;
    SetText(levelText, Localization::Format("level", item->level));
    SetText(nameText, item->name);
    SetText(desText, item->desc);
    SetText(addText, AdditionText(*item));

    const ScienceManager* science = ScienceManager::Instance();
    if (item->scienceType == ScienceType::Diamond) {
        SetActive(coinImage, false);
        SetActive(diamondImage, true);
        SetText(diamondCount, std::to_string(item->GetLevelUpUseDiamond()));
        if (icon && science) icon->SetSprite(science->GetScienceImage(item->diamondType));
        if (progressBar) {
            progressBar->SetFillAmount(Fraction(item->level, UConst::Value_DiamondScienceMaxLevel));
        }
    } else {
        SetText(coinCount, Notation::Shown(item->GetLevelUpUseBig()));
        SetActive(coinImage, true);
        SetActive(diamondImage, false);
        if (icon && science) icon->SetSprite(science->GetScienceImage(item->normalType));
        if (progressBar) {
            progressBar->SetFillAmount(Fraction(item->level, UConst::Value_NormalScienceMaxLevel));
        }
    }
    UpdateBtn();
    SetText(studyText, Localization::Text("btn_science"));
}

bool ScienceItem::AtMaxLevel() const {
    if (scienceData->scienceType == ScienceType::Normal) {
        return scienceData->level >= UConst::Value_NormalScienceMaxLevel;
    }
    // For whole levels this equals the >= test above: with a top of 10, level 10 passes 10 > 9 and
    // level 9 does not.
    return scienceData->level > UConst::Value_DiamondScienceMaxLevel - 1;
}

void ScienceItem::UpdateBtn() {
    // AtMaxLevel uses the item without checking it, so this test has to come first.
    if (!scienceData) return;
    const bool max = AtMaxLevel();
    if (btnBg) btnBg->gameObject()->SetActive(!max);
    SetActive(maxLevelMask, max);
    if (max) return;

    const GameManager* game = GameManager::Instance();
    // Stays false without a game or player data, which leaves the button in its disabled tint.
    // Only the colour is set here; whether a press buys anything is decided by the action.
    bool affordable = false;
    if (game && game->playerData) {
        if (scienceData->scienceType == ScienceType::Diamond) {
            affordable = game->playerData->diamond >= scienceData->GetLevelUpUseDiamond();
        } else {
            affordable = game->playerData->money >= scienceData->GetLevelUpUseBig();
        }
    }
    const SciencePanel* screen = panel.Get();
    if (btnBg && screen) btnBg->color = affordable ? screen->colorEnable : screen->colorDisable;
}

// One level of research, for coins on a farm's list or for diamonds on the diamond list:
// the payment and the new level are saved together.
class ScienceItem::Research final : public RegisteredAction<Research> {
public:
    static constexpr std::string_view kName = "Research";
    Research(ScienceItem& row, ScienceData& item, GameManager& game)
        : row_(row), item_(item), game_(game) {}

    // The highest level offers nothing (its button is hidden anyway).
    Refusal CanRun() const override {
        const int32_t top =
            Diamonds() ? UConst::Value_DiamondScienceMaxLevel : UConst::Value_NormalScienceMaxLevel;
        if (item_.level < top) return Refusal::None;
        // A farm's top level still says no, as a price too high would.
        return Diamonds() ? Refusal::Unavailable : Refusal::NotEnoughCoins;
    }
    Price Cost() const override {
        return Diamonds() ? Price::Diamonds(item_.GetLevelUpUseDiamond())
                          : Price::Coins(item_.GetLevelUpUseBig());
    }
    void Apply() override {
        if (Diamonds()) {
            item_.LevelUpDiamond();
        } else {
            item_.LevelUpNormal();
        }
        // Runs after the level has gone up, so that the row shows the new level and the price of
        // the one after it.
        row_.Init(&item_);
        if (SciencePanel* screen = row_.panel.Get()) screen->UpdateBtn();
        // A diamond item belongs to no farm. A normal one changes its own farm's output, so that
        // farm is told to update its speed.
        if (Diamonds()) return;
        if (FactoryData* farm = game_.GetFactoryData(item_.factoryType)) {
            farm->OnScienceAchievementChangeUpdateOptputSpeed();
        }
    }
    // Research refuses with the sound alone.
    void Refused(Refusal why) const override {
        // Unavailable is what CanRun answers for a diamond item at its top level, and it stays
        // silent.
        if (why != Refusal::Unavailable) SoundManager::Play("Error");
    }

private:
    bool Diamonds() const { return item_.scienceType == ScienceType::Diamond; }
    ScienceItem& row_;
    ScienceData& item_;
    GameManager& game_;
};

void ScienceItem::OnStudyBtnClick() {
    GameManager* game = GameManager::Instance();
    if (!scienceData || !game) {
        LogError("Research row pressed without an item or a game; ignored");
        return;
    }
    // The action keeps references to the row, the item and the game, so both pointers have to be
    // checked before they are dereferenced here.
    Research action(*this, *scienceData, *game);
    RunAction(action);
}

}  // namespace zorbel
