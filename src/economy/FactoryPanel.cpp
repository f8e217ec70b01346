/*
 * Draws one farm at a time and turns presses, arrow keys and events into changes of what is shown.
 * Nearly everything depends on curFactoryType: Show or a tab sets it, then ShowFactory hides the
 * old rows and runs UpdateItemList, UpdateFactoryOPSpeed and UpdateUnGetMoney. UpdateItemList
 * fills the rows, picks the build, expand or level-up item, and leaves openUnitCount for the
 * output text, so it must run first. Rows are made when first needed and reused for all farms. The
 * keyboard mark is worked out again from the visible buttons after each redraw of the list.
 */
#include "economy/FactoryPanel.h"

#include <algorithm>
#include <string>

#include "economy/AmountNotation.h"
#include "economy/FactoryData.h"
#include "economy/FactoryOpenItem.h"
#include "economy/FactoryUpgradeItem.h"
#include "economy/GameManager.h"
#include "economy/UnitData.h"
#include "economy/UnitItem.h"
#include "platform/Log.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/World.h"
#include "ui/Celebration.h"
#include "ui/Flourish.h"
#include "ui/KeyTarget.h"
#include "ui/LanguageFile.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"
#include "ui/UConst.h"
#include "ui/UIManager.h"

namespace zorbel {

namespace {
constexpr float kGuideDelay = 0.2f;
constexpr float kCellSizeDelay = 0.02f;
constexpr float kLevelUpTipSeconds = 2.0f;
}  // namespace

GameManager* FactoryPanel::Game() {
    return GameManager::Instance();
}

// ----- set-up ---------------------------------------------------------------------------

void FactoryPanel::Init() {
    BasePanelUI::Init();
    // The template is only the source that RowAt copies, so it is hidden and does not appear as an
    // extra row.
    if (itemTemplate && itemTemplate->gameObject()) itemTemplate->gameObject()->SetActive(false);
}

void FactoryPanel::BtnEvent() {
    BasePanelUI::BtnEvent();
    if (factoryChickenBtn)
        factoryChickenBtn->onClick.AddListener([this] { OnTab(FactoryType::Chicken); });
    if (factoryDuckBtn) factoryDuckBtn->onClick.AddListener([this] { OnTab(FactoryType::Duck); });
    if (factoryGooseBtn)
        factoryGooseBtn->onClick.AddListener([this] { OnTab(FactoryType::Goose); });
    if (getBtn) getBtn->onClick.AddListener([this] { OnGetBtnClick(); });
    for (int32_t m = 0; m < kBulkBuyModeCount; ++m) {
        if (bulkButtons[m]) {
            // The counter is captured by value, so each button keeps its own mode. A reference
            // would point at a loop variable that is gone by the time of the press.
            bulkButtons[m]->onClick.AddListener(
                [this, m] { OnBulkMode(static_cast<BulkBuyMode>(m)); });
        }
    }
    // These two items are wired once, together with the panel. The production rows do not exist
    // yet and are wired in RowAt as they are made.
    if (factoryOpenItem) factoryOpenItem->BtnEvent();
    if (factoryUpgradeItem) factoryUpgradeItem->BtnEvent();
}

void FactoryPanel::Show() {
    BasePanelUI::Show();
    GameManager* game = Game();
    if (game && game->playerData) {
        // The farm most recently unlocked or levelled up.
        curFactoryType = static_cast<FactoryType>(game->playerData->maxFactoryIndex % 3);
    }
    // The saved mode is restored before ShowFactory, so the rows are first drawn with the right
    // bulk prices.
    bulkBuyMode = BulkBuy::SavedMode();
    ShowBulkMode();
    ShowFactory();
    UpdateTabTexts();
    // The callback looks the game and the guide up again when it fires, because either may be
    // absent by then.
    Invoke("TriggerGuide", kGuideDelay, [] {
        GameManager* g = Game();
        if (IGuide* guide = g ? g->Guide() : nullptr) guide->TriggerGuide();
    });
    // The root's rectangle has its final size once the canvas has fitted the screen.
    Invoke("SetCellSize", kCellSizeDelay, [this] { SetCellSize(); });
}

void FactoryPanel::UpdateTabTexts() {
    if (chickenTabText) chickenTabText->SetText(Localization::Text("chicken"));
    if (duckTabText) duckTabText->SetText(Localization::Text("duck"));
    if (gooseTabText) gooseTabText->SetText(Localization::Text("goose"));
    if (collectText) collectText->SetText(Localization::Text("Btn_Collect"));
}

void FactoryPanel::OnEnable() {
    // OnDisable takes off the same two handlers, built in the same way. An event added here needs
    // its counterpart there, or it would still reach a disabled panel.
    EventManager::Instance().Register(UConst::Event_LanguageChanage, LanguageHandler());
    EventManager::Instance().Register(Event_NotationChange,
                                      EventHandler::Of<&FactoryPanel::OnNotationChange>(this));
}

void FactoryPanel::OnDisable() {
    EventManager::Instance().UnRegister(UConst::Event_LanguageChanage, LanguageHandler());
    EventManager::Instance().UnRegister(Event_NotationChange,
                                        EventHandler::Of<&FactoryPanel::OnNotationChange>(this));
}

void FactoryPanel::OnNotationChange(const std::any& /*sender*/, const Event& /*e*/) {
    if (!IsShow()) return;
    // The rows come first because they refresh openUnitCount, which the output text prints. Tabs
    // and icons carry no amounts and are left alone.
    UpdateItemList();
    UpdateFactoryOPSpeed();
    UpdateUnGetMoney();
}

EventHandler FactoryPanel::LanguageHandler() {
    return EventHandler::Of<&FactoryPanel::OnLanguageChange>(this);
}

void FactoryPanel::OnLanguageChange(const std::any& /*sender*/, const Event& /*e*/) {
    // The same farm redrawn in the new language, without the opening's side effects.
    if (!IsShow()) return;
    ShowFactory();
    UpdateTabTexts();
}

void FactoryPanel::SetCellSize() {
    if (!gridLayoutGroup || !rootTsf) return;
    // The width follows the root and the height is fixed: a root 1080 wide gives cells of 900 by
    // 125.
    gridLayoutGroup->cellSize = {rootTsf->size().x - kCellWidthMargin, kCellHeight};
}

// ----- drawing --------------------------------------------------------------------------

void FactoryPanel::ShowFactory() {
    // The rows are shared by all farms, and a farm that is not built fills none of them, so rows
    // of the farm shown before would stay visible. UpdateItemList does not hide rows itself, which
    // is why a change of farm has to come through here.
    for (const auto& row : itemList) {
        if (row && row->gameObject()) row->gameObject()->SetActive(false);
    }
    if (factoryOpenItem) factoryOpenItem->HideItem();
    if (factoryUpgradeItem) factoryUpgradeItem->HideItem();

    UpdateItemList();
    UpdateFactoryOPSpeed();
    UpdateUnGetMoney();

    if (chickenIcon) chickenIcon->gameObject()->SetActive(curFactoryType == FactoryType::Chicken);
    if (duckIcon) duckIcon->gameObject()->SetActive(curFactoryType == FactoryType::Duck);
    if (gooseIcon) gooseIcon->gameObject()->SetActive(curFactoryType == FactoryType::Goose);

    GameManager* game = Game();
    struct Tab {
        FactoryType type;
        engine::Button* button;
        engine::GameObject* levelRoot;
        engine::Text* levelText;
    };
    const Tab tabs[] = {
        {FactoryType::Chicken, factoryChickenBtn.Get(), chickenLevelRoot.Get(),
         chickenLevelText.Get()},
        {FactoryType::Duck, factoryDuckBtn.Get(), duckLevelRoot.Get(), duckLevelText.Get()},
        {FactoryType::Goose, factoryGooseBtn.Get(), gooseLevelRoot.Get(), gooseLevelText.Get()},
    };
    for (const Tab& tab : tabs) {
        const FactoryData* farm = game ? game->GetFactoryData(tab.type) : nullptr;
        const bool levelled = farm && farm->factoryLevel > 0;
        // The badge appears from level 1 on. A farm at level 0, or one that is not found, shows
        // none.
        if (tab.levelRoot) tab.levelRoot->SetActive(levelled);
        if (tab.levelText && farm) tab.levelText->SetText(std::to_string(farm->factoryLevel));
        if (tab.button) {
            if (auto* image = tab.button->GetComponent<engine::Image>()) {
                image->color = tab.type == curFactoryType ? tabCurColor : tabNoCurColor;
            }
        }
    }
    if (game) {
        if (auto* main = As<IMainPanel>(game->mainPnael)) main->UpdateAchievementRedPoint();
    }
}

UnitItem* FactoryPanel::RowAt(size_t index) {
    // Fills the list up to the index asked for and keeps the rows for later redraws: with two rows
    // present, index 3 makes Unit2 and Unit3. Buttons are wired only at creation, since wiring on
    // each redraw would add a second listener and one press would act twice.
    while (itemList.size() <= index) {
        engine::World* w = world();
        if (!itemTemplate || !gridTsf || !w) {
            LogError("Farm screen: no row template or list to make rows in; lines not shown");
            return nullptr;
        }
        UnitItem* row = w->Instantiate(*itemTemplate, gridTsf.Get());
        if (!row) return nullptr;
        row->gameObject()->SetName("Unit" + std::to_string(itemList.size()));
        row->BtnEvent();
        itemList.emplace_back(row);
    }
    return itemList[index].Get();
}

void FactoryPanel::UpdateItemList() {
    // Counted afresh on each pass. On the early returns below it stays 0, so no count from another
    // farm is left over.
    openUnitCount = 0;
    curOpenBtn = nullptr;
    GameManager* game = Game();
    if (!game || !game->playerData) {
        // The flag limits the message to once per panel, as this method runs on many redraws and
        // would otherwise fill the log.
        if (!warnedNoGame_) {
            LogError("Farm screen shown before the game has loaded its farms; nothing to show");
            warnedNoGame_ = true;
        }
        return;
    }
    FactoryData* farm = game->GetFactoryData(curFactoryType);
    if (!farm) {
        if (!warnedNoFarm_) {
            LogError("Farm screen: no farm of type " + std::to_string(ToInt(curFactoryType)) +
                     "; no rows shown");
            warnedNoFarm_ = true;
        }
        ShowTabs(*game);
        return;
    }

    // The sign of isOpen decides what is drawn: above 0 the production lines, below 0 the build
    // offer, and at exactly 0 neither.
    if (farm->isOpen > 0) {
        bool allBought = true;
        const size_t lines = std::min<size_t>(farm->unitList.size(), UConst::Value_UnitCount);
        for (size_t i = 0; i < lines; ++i) {
            UnitData* unit = farm->unitList[i].get();
            // A line counts as bought from level 0 upwards; a negative level marks one still to
            // buy. A single unbought line is enough to hold back the level-up offer.
            if (unit->level >= 0) {
                ++openUnitCount;
            } else {
                allBought = false;
            }
            if (UnitItem* row = RowAt(i)) row->Init(unit, farm);
        }
        if (FactoryUpgradeItem* item = factoryUpgradeItem.Get()) {
            // One item serves both offers. With ten lines and a maximum of 5, five bought lines
            // offer Grow. With the maximum raised and seven bought, the item is hidden. With all
            // ten bought, this branch hides it and the next block shows it again as LevelUp, so
            // the order of the two blocks matters.
            if (openUnitCount == 5 && farm->unitMaxCount == 5) {
                item->Init(FactoryUpgradeType::Grow, farm);
                item->ShowItem();
                // Rows made by RowAt are added to the grid after this item, so it is moved to the
                // end to stay below them.
                item->gameObject()->SetAsLastSibling();
                item->UpdateItem();
            } else {
                item->HideItem();
            }
            if (allBought) {
                item->Init(FactoryUpgradeType::LevelUp, farm);
                item->ShowItem();
                item->gameObject()->SetAsLastSibling();
                item->UpdateItem();
            }
        }
    }
    if (farm->isOpen < 0) {
        if (FactoryOpenItem* item = factoryOpenItem.Get()) {
            // The farm is set before UpdateItem, which needs it to work out the price.
            item->Init(farm);
            item->ShowItem();
            item->UpdateItem();
        }
    }
    // Everything in its new place now: the next frame must not draw a build item that
    // has just come back where it stood before it was hidden (over a row).
    if (engine::GridLayoutGroup* grid = gridLayoutGroup.Get()) grid->SetLayout();
    // Unlocking runs before the tabs are drawn, because ShowTabs reads the highest farm index. A
    // farm unlocked now gets its tab in the same redraw.
    ApplyUnlockingRule(*game);
    ShowTabs(*game);
    // The rows may have changed under the mark (a line bought turns its buy button into
    // an upgrade button): the mark stays on the same row.
    ShowFocus();
}

void FactoryPanel::ApplyUnlockingRule(GameManager& game) {
    if (game.playerData) game.playerData->UnlockNextFarm();
}

void FactoryPanel::ShowTabs(GameManager& game) {
    // The caller must have checked playerData. Highest index 0 shows only the chicken tab, 1 adds
    // duck, and 2 or more shows all three, so a tab once reached stays visible at higher levels.
    const int32_t highest = game.playerData->maxFactoryIndex;
    if (factoryChickenBtn) factoryChickenBtn->gameObject()->SetActive(true);
    if (factoryDuckBtn) factoryDuckBtn->gameObject()->SetActive(highest > 0);
    if (factoryGooseBtn) factoryGooseBtn->gameObject()->SetActive(highest > 1);
}

void FactoryPanel::UpdateFactoryOPSpeed() {
    GameManager* game = Game();
    const FactoryData* farm = game ? game->GetFactoryData(curFactoryType) : nullptr;
    if (!factorySpeedText || !farm) return;
    // The output, what the farm is about, is drawn as large as the rows' labels.
    factorySpeedText->SetText(Localization::Format(
        "factoryOutput", Notation::Shown(farm->factoryOutputSpeed),
        GameManager::GetFactoryName(curFactoryType), openUnitCount, farm->unitMaxCount));
}

void FactoryPanel::UpdateUnGetMoney() {
    GameManager* game = Game();
    const FactoryData* farm = game ? game->GetFactoryData(curFactoryType) : nullptr;
    if (getMoneyText && farm) getMoneyText->SetText(Notation::Shown(farm->unGetMoney));
    // A missing farm counts as nothing to collect, which greys the button.
    ShowCollectable(farm && !farm->unGetMoney.IsZero());
    if (IGuide* guide = game ? game->Guide() : nullptr) guide->TriggerGuide();
}

void FactoryPanel::ShowCollectable(bool collectable) {
    if (!getBtn) return;
    // Greyed, and not pressable, while there is nothing to collect.
    getBtn->interactable = collectable;
    if (auto* image = getBtn->GetComponent<engine::Image>()) {
        image->material = collectable ? engine::MaterialKind::Default : engine::MaterialKind::Grey;
    }
    if (collectText) {
        collectText->material =
            collectable ? engine::MaterialKind::Default : engine::MaterialKind::Grey;
    }
}

void FactoryPanel::Celebrate(FarmMoment moment, engine::GameObject* row) {
    engine::GameObject* layer = effectsLayer.Get();
    // A bought line is celebrated on its own row and ends here, without the sound or the farm
    // card's effect. The other moments share those; Built then adds the announcement card,
    // LevelledUp adds the badge and the tip, and Expanded adds nothing more.
    if (moment == FarmMoment::LineBought) {
        if (!row) return;
        Flourish::Pop(*row);
        if (layer) Flourish::Burst(*layer, row->position(), Flourish::BurstKind::Sparkles);
        return;
    }
    SoundManager::Play("Updrage");
    if (engine::GameObject* info = infoRoot.Get()) {
        Flourish::Pop(*info);
        if (layer) Flourish::Burst(*layer, info->position(), Flourish::BurstKind::Confetti);
    }
    if (moment == FarmMoment::Built) AnnounceBuilt();
    if (moment != FarmMoment::LevelledUp) return;
    GameManager* game = Game();
    const FactoryData* farm = game ? game->GetFactoryData(curFactoryType) : nullptr;
    if (!farm) return;
    const engine::Ref<engine::GameObject>* badges[] = {&chickenLevelRoot, &duckLevelRoot,
                                                       &gooseLevelRoot};
    const int type = ToInt(curFactoryType);
    // The type is used as an array index, so a value outside 0 to 2 skips the badge but still gets
    // the tip.
    if (type >= 0 && type < 3) {
        if (engine::GameObject* badge = badges[type]->Get()) Flourish::Pop(*badge);
    }
    engine::World* w = world();
    if (UIManager* ui = w ? w->FindObjectOfType<UIManager>() : nullptr) {
        ui->ShowMessageTip(Localization::Format("levelUpDone", farm->factoryLevel),
                           kLevelUpTipSeconds);
    }
}

void FactoryPanel::AnnounceBuilt() {
    static constexpr const char* kNames[] = {"chickenFarm", "duckFarm", "gooseFarm"};
    static constexpr const char* kPictures[] = {"UI/Art/Animal/chicken", "UI/Art/Animal/duck",
                                                "UI/Art/Animal/goose"};
    // Both arrays are in farm type order, so the type number picks the name and the picture
    // together. A new farm type needs an entry in each and a wider range check below.
    const int type = ToInt(curFactoryType);
    Celebration* card = Celebration::Find(world());
    if (!card || type < 0 || type >= 3) return;
    card->Show(Localization::Text("celebrateFarm"),
               Localization::Format("farmBuilt", Localization::Text(kNames[type])),
               kPictures[type]);
}

// ----- presses --------------------------------------------------------------------------

void FactoryPanel::OnTab(FactoryType type) {
    SoundManager::Play("Button2");
    // Set before the redraw, because each drawing step finds its farm through this field.
    curFactoryType = type;
    ShowFactory();
}

void FactoryPanel::OnBulkMode(BulkBuyMode mode) {
    SoundManager::Play("Button2");
    // The mode is stored before UpdateItemList runs, so the rows are priced with the new choice
    // and not the previous one.
    bulkBuyMode = mode;
    BulkBuy::SaveMode(mode);
    ShowBulkMode();
    UpdateItemList();
}

void FactoryPanel::Update(float /*deltaTime*/) {
    engine::World* w = world();
    if (!w || !IsShow()) return;
    const bool up = w->GetKeyDown(engine::KeyCode::Up);
    const bool down = w->GetKeyDown(engine::KeyCode::Down);
    // OnTop is tested last, so its raycast runs only on a frame with an arrow press. If both
    // arrows go down together, up wins.
    if ((up || down) && OnTop()) MoveFocus(up ? -1 : 1);
}

bool FactoryPanel::OnTop() const {
    // Where a tap on the collect button would land: on it only when nothing covers the farm.
    engine::World* w = world();
    engine::GameObject* button = getBtn ? getBtn->gameObject() : nullptr;
    engine::RectTransform* rect = button ? button->rectTransform() : nullptr;
    if (!w || !rect || !button->activeInHierarchy()) return false;
    const std::optional<engine::Vector2> at = engine::PointerDispatcher::ScreenCentre(button);
    engine::GameObject* hit = at ? w->pointerDispatcher().Raycast(*at) : nullptr;
    // A hit on something inside the button, such as its label, counts as the button too.
    return hit && hit->IsChildOf(button);
}

std::vector<engine::Button*> FactoryPanel::Focusable() const {
    std::vector<engine::Button*> buttons;
    engine::GameObject* content = gridTsf.Get();
    if (!content) return buttons;
    // The grid's child order gives the order of the mark. Inactive cells and buttons are left out,
    // so positions refer to visible buttons only and can shift after a redraw.
    for (size_t i = 0; i < content->childCount(); ++i) {
        engine::GameObject* cell = content->child(i);
        if (!cell->activeInHierarchy()) continue;
        engine::Button* button = nullptr;
        if (auto* row = cell->GetComponent<UnitItem>()) {
            // An active lockRoot means the line is still on offer, so its buy button is taken;
            // otherwise it is the upgrade button.
            const bool offered = row->lockRoot && row->lockRoot->activeInHierarchy();
            button = offered ? row->openBtn.Get() : row->upgradeBtn.Get();
        } else if (auto* grow = cell->GetComponent<FactoryUpgradeItem>()) {
            button = grow->upgradeBtn.Get();
        } else if (auto* build = cell->GetComponent<FactoryOpenItem>()) {
            button = build->openBtn.Get();
        }
        if (button && button->gameObject()->activeInHierarchy()) buttons.push_back(button);
    }
    return buttons;
}

void FactoryPanel::MoveFocus(int32_t step) {
    const size_t count = Focusable().size();
    if (count == 0) return;
    // The first press marks position 0 whichever arrow it was. After that the mark stops at the
    // ends instead of wrapping: with three buttons, down from 2 gives 3, which is clamped back to
    // 2.
    focusIndex = focusIndex < 0
                     ? 0
                     : std::clamp<int32_t>(focusIndex + step, 0, static_cast<int32_t>(count) - 1);
    ShowFocus();
}

void FactoryPanel::ShowFocus() {
    engine::World* w = world();
    const std::vector<engine::Button*> buttons = Focusable();
    if (w) {
        // Disarming covers inactive children too, so a button hidden since the last call cannot
        // stay armed beside the new one. Keys without the Select role are not touched.
        for (KeyTarget* key : gameObject()->GetComponentsInChildren<KeyTarget>(true)) {
            if (key->roles & KeyTarget::Select) key->armed = false;
        }
    }
    engine::GameObject* ring = focusRing.Get();
    if (focusIndex < 0 || buttons.empty()) {
        if (ring) ring->SetActive(false);
        return;
    }
    // The list may have become shorter since the last move: position 7 on a farm with three
    // buttons becomes 2. The empty list has already returned above, so the result is never
    // negative.
    focusIndex = std::min<int32_t>(focusIndex, static_cast<int32_t>(buttons.size()) - 1);
    engine::Button* button = buttons[static_cast<size_t>(focusIndex)];
    if (auto* key = button->GetComponent<KeyTarget>()) key->armed = true;
    // The ring sits on the row's cell, over everything of it.
    engine::GameObject* cell = button->gameObject();
    while (cell->parent() && cell->parent() != gridTsf.Get()) cell = cell->parent();
    if (ring) {
        // As a child of the cell the ring moves with it when the list scrolls, and being the last
        // sibling it is drawn over the cell's other contents.
        ring->SetParent(cell, false);
        ring->SetAsLastSibling();
        ring->SetActive(true);
    }
    ScrollIntoView(*cell);
}

void FactoryPanel::ScrollIntoView(engine::GameObject& row) {
    engine::ScrollRect* scroll = listScroll.Get();
    engine::RectTransform* view = scroll ? scroll->viewport.Get() : nullptr;
    engine::RectTransform* rect = row.rectTransform();
    if (!view || !rect) return;
    const engine::Rect shown = view->WorldRect();
    const engine::Rect cell = rect->WorldRect();
    if (shown.height <= 0) return;
    // World units to the list's own.
    const float scale = view->size().y / shown.height;
    // Scrolls just far enough to bring the overhanging edge to the edge of the view, and not at
    // all when the row fits. With a view 800 high in its own units and 400 in world units the
    // scale is 2, so a row 40 world units below the lower edge scrolls by 80. For a row beyond the
    // upper edge the amount is negative.
    if (cell.y < shown.y) {
        scroll->ScrollBy({0, (shown.y - cell.y) * scale});
    } else if (cell.y + cell.height > shown.y + shown.height) {
        scroll->ScrollBy({0, (shown.y + shown.height - cell.y - cell.height) * scale});
    }
}

void FactoryPanel::ShowBulkMode() {
    for (int32_t m = 0; m < kBulkBuyModeCount; ++m) {
        engine::Button* button = bulkButtons[m].Get();
        auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
        if (image)
            image->color = m == static_cast<int32_t>(bulkBuyMode) ? bulkCurColor : bulkNoCurColor;
    }
}

void FactoryPanel::OnGetBtnClick() {
    GameManager* game = Game();
    FactoryData* farm = game ? game->GetFactoryData(curFactoryType) : nullptr;
    if (!farm) {
        LogError("Collect pressed without a farm on the screen; ignored");
        return;
    }
    // The coins are collected before the redraw, so the amount and the button's greying reflect
    // what is left. The game pointer needs no further test below, since the farm was found through
    // it.
    farm->GetFactoryMoney();
    UpdateUnGetMoney();
    if (auto* fly = As<IFlyCoinPanel>(game->flyCoinPanel)) {
        fly->ShowFlyMoney(MoneyType::Coin,
                          getBtn ? getBtn->gameObject()->position() : engine::Vector3{});
    }
}

// ----- queries --------------------------------------------------------------------------

UnitItem* FactoryPanel::GetUnitItem(int index) const {
    // Unlike RowAt this makes no rows, so an index whose row has not been drawn yet gives null.
    if (index < 0 || static_cast<size_t>(index) >= itemList.size()) return nullptr;
    return itemList[static_cast<size_t>(index)].Get();
}

const FactoryPanel::Pictures& FactoryPanel::EggIconList(FactoryType type) const {
    switch (type) {
        case FactoryType::Duck:
            return eggDuckIconList;
        case FactoryType::Goose:
            return eggGooseIconList;
        // Chicken, and any value outside the enum, uses the chicken pictures, so the returned
        // reference is always to a list of this panel.
        default:
            return eggIconList;
    }
}

}  // namespace zorbel
