#include "economy/PlayerData.h"

#include <cstdint>

#include "economy/StoredAmount.h"
#include "platform/Platform.h"
#include "ui/UConst.h"

namespace zorbel {

void PlayerData::Init() {
    maxFactoryIndex = StoredValues::ReadInt(UConst::Key_MaxFactoryIndex);
    diamond = StoredValues::ReadInt(UConst::Key_DiamondCount);
    money = StoredValues::ReadAmount(UConst::Key_Money);
    chickenFactory = std::make_unique<FactoryData>(FactoryType::Chicken, this);
    duckFactory = std::make_unique<FactoryData>(FactoryType::Duck, this);
    gooseFactory = std::make_unique<FactoryData>(FactoryType::Goose, this);
}

void PlayerData::UpdateMaxFactoryIndex(int32_t index) {
    if (index <= maxFactoryIndex) return;
    maxFactoryIndex = index;
    Platform::Store().SetInt(UConst::Key_MaxFactoryIndex, maxFactoryIndex);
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
