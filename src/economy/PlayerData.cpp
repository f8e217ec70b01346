/*
 * Loads the wallet and the three farms, unlocks farms in turn and passes the output tick on to
 * them. Until Init() has run the farm pointers are null, which Factory() passes on and
 * PlayerOutPut() skips.
 */
#include "economy/PlayerData.h"

#include <cstdint>

#include "economy/StoredAmount.h"
#include "platform/Platform.h"
#include "ui/UConst.h"

namespace zorbel {

// The wallet is read first, so it is already loaded when the farms receive `this`. A second call
// would destroy the old farms and leave pointers obtained from Factory() dangling.
void PlayerData::Init() {
    maxFactoryIndex = StoredValues::ReadInt(UConst::Key_MaxFactoryIndex);
    diamond = StoredValues::ReadInt(UConst::Key_DiamondCount);
    money = StoredValues::ReadAmount(UConst::Key_Money);
    chickenFactory = std::make_unique<FactoryData>(FactoryType::Chicken, this);
    duckFactory = std::make_unique<FactoryData>(FactoryType::Duck, this);
    gooseFactory = std::make_unique<FactoryData>(FactoryType::Goose, this);
}

// The index only rises: at 1, a call with 0 or 1 changes and stores nothing.
void PlayerData::UpdateMaxFactoryIndex(int32_t index) {
    if (index <= maxFactoryIndex) return;
    maxFactoryIndex = index;
    Platform::Store().SetInt(UConst::Key_MaxFactoryIndex, maxFactoryIndex);
}

void PlayerData::UnlockNextFarm() {
    const int32_t highest = maxFactoryIndex;
    if (highest != 0 && highest != 1) return;
    const FactoryData* full = Factory(static_cast<FactoryType>(highest));
    if (!full || full->unitList.size() < static_cast<size_t>(UConst::Value_UnitCount)) return;
    // A negative level marks a line not bought yet, and a single one keeps the next farm closed.
    for (const auto& unit : full->unitList) {
        if (unit->level < 0) return;
    }
    if (FactoryData* next = Factory(static_cast<FactoryType>(highest + 1))) {
        next->UpdateFactoryIndex(highest + 1);
    }
}

void PlayerData::PlayerOutPut() {
    for (FactoryData* farm : {chickenFactory.get(), duckFactory.get(), gooseFactory.get()}) {
        if (farm) farm->FactoryOutPut();
    }
}

FactoryData* PlayerData::Factory(FactoryType ft) const {
    switch (ft) {
        case FactoryType::Chicken:
            return chickenFactory.get();
        case FactoryType::Duck:
            return duckFactory.get();
        case FactoryType::Goose:
            return gooseFactory.get();
        default:
            return nullptr;
    }
}

}  // namespace zorbel
