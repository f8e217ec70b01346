/*
 * Owns the achievements, one list per farm, and passes each egg to the entries it counts for. The
 * multiplier and the badge count are tallied from the entries' flags at every call, so there is no
 * cached total to keep in step. Until InitData has run the lists are empty: eggs are dropped and
 * both results are 0.
 */
#include "progression/AchievementManager.h"

#include "economy/GameManager.h"
#include "progression/AchievementTable.h"

namespace zorbel {

// The table is indexed by its type.
static_assert([] {
    // A row out of order stops the build, rather than giving one achievement the target and line
    // of another.
    for (int i = 0; i < kAchievementTypeCount; ++i)
        if (static_cast<int>(AchievementTable::kRows[i].type) != i) return false;
    return true;
}());

// Clearing destroys the old entries, and screen rows keep raw pointers to them, so after a reload
// each row needs Init again before it is used.
void AchievementManager::InitData() {
    chickenAchievementDataList.clear();
    duckAchievementDataList.clear();
    gooseAchievementDataList.clear();
    for (int a = 0; a < kAchievementTypeCount; ++a) {
        const auto type = static_cast<AchievementType>(a);
        for (FactoryType ft : {FactoryType::Chicken, FactoryType::Duck, FactoryType::Goose}) {
            MutableList(ft).push_back(std::make_unique<AchievementData>(ft, type));
        }
    }
    const GameManager* game = GameManager::Instance();
    if (auto* main = game ? As<IMainPanel>(game->mainPnael) : nullptr) {
        main->UpdateAchievementRedPoint();
    }
}

AchievementManager::List& AchievementManager::MutableList(FactoryType ft) {
    switch (ft) {
        case FactoryType::Chicken:
            return chickenAchievementDataList;
        case FactoryType::Duck:
            return duckAchievementDataList;
        case FactoryType::Goose:
            return gooseAchievementDataList;
        default:
            return none_;
    }
}

const AchievementManager::List& AchievementManager::GetAchievementDataList(FactoryType ft) const {
    return const_cast<AchievementManager*>(this)->MutableList(ft);
}

// Three claims at 2 each give 6; with none claimed the result is 0, not 1.
int AchievementManager::GetAchievementAddition(FactoryType ft) {
    int claimed = 0;
    for (const auto& a : GetAchievementDataList(ft)) claimed += a->isGet ? 1 : 0;
    return AchievementTable::kAdditionPerClaim * claimed;
}

void AchievementManager::AddEgg(FactoryType ft, int lineIndex) {
    for (const auto& a : MutableList(ft)) {
        const int32_t line = AchievementTable::Of(a->achievementType).line;
        if (line < 0 || line == lineIndex) a->AddCount();
    }
}

int AchievementManager::RedPointCount(FactoryType ft) {
    int count = 0;
    for (const auto& a : GetAchievementDataList(ft)) count += a->isFinished && !a->isGet ? 1 : 0;
    return count;
}

}  // namespace zorbel
