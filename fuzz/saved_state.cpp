// Loading every saved key of the economy from whatever a damaged or edited store may
// hold: nothing crashes or overflows, every loaded value lies in its range, and a few
// seconds of play, eggs and a level-up run on what was loaded.
//
// Input: records of (key number, kind, value): kind even is an integer of 4 bytes,
// odd a text of up to 255 bytes given by a length byte.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "economy/FactoryData.h"
#include "economy/PlayerData.h"
#include "economy/ScienceData.h"
#include "economy/UnitData.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "support/FuzzStore.h"
#include "ui/UConst.h"

namespace {

using namespace zorbel;

// Both answers are constants, so loading that depends on time takes the same path on every run and
// a failing input stays repeatable.
class FixedClock final : public DeviceClock {
public:
    int64_t LocalTicks() const override { return 638400000000000000; }  // in the year 2024
    int64_t UtcOffsetSeconds() const override { return 0; }
};

// Lists the keys an input record can write to. Records pick a key by its position modulo the
// list's length, so adding, removing or reordering entries changes what an existing input means.
// The per-farm keys are built for farm types 0 to 2.
std::vector<std::string> Catalogue() {
    std::vector<std::string> keys = {
        std::string(UConst::Key_Money), std::string(UConst::Key_DiamondCount),
        std::string(UConst::Key_MaxFactoryIndex), std::string(UConst::Key_OfflineStartTime)};
    for (int t = 0; t < 3; ++t) {
        for (auto key :
             {UConst::Key_FactoryIndex, UConst::Key_FactoryIsOpen, UConst::Key_FactoryUnitMaxCount,
              UConst::Key_UnGetMoney, UConst::Key_FactoryCDIng, UConst::Key_FactoryCDEndTime}) {
            keys.push_back(UConst::Key(key, t));
        }
        for (int i = 0; i < UConst::Value_UnitCount; ++i) {
            keys.push_back(UConst::Key(UConst::Key_UnitLevel, t, i));
            keys.push_back(UConst::Key(UConst::Key_UnitEggCount, t, i));
        }
        for (int n = 0; n < kNormalScienceTypeCount; ++n)
            keys.push_back(UConst::Key(UConst::Key_NormalScienceLevel, t, n));
    }
    for (int d = 0; d < kDiamondScienceTypeCount; ++d)
        keys.push_back(UConst::Key(UConst::Key_DiamondScienceLevel, d));
    return keys;
}

// Aborts rather than using assert, so the checks also hold in builds that define NDEBUG, and the
// fuzzer sees a failure as a crash.
void Check(bool sound) {
    if (!sound) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The store and the clock are static because Platform is given their addresses once, on the
    // first call, and they must outlive every later one.
    static fuzz::FuzzStore store;
    static FixedClock clock;
    static const std::vector<std::string> keys = Catalogue();
    static const bool installed = [] {
        SetLogToStderr(false);
        Platform::SetStore(&store);
        Platform::SetClock(&clock);
        return true;
    }();
    (void)installed;

    // The store is shared by all inputs. Without this, values of an earlier input would leak into
    // the next and a crash could not be repeated from its own bytes.
    store.Clear();
    size_t at = 0;
    // A record needs at least its key and kind bytes. On a little-endian machine the bytes 0, 0,
    // 5, 0, 0, 0 store the integer 5 under Key_Money, the first key of the catalogue.
    while (at + 2 <= size) {
        const std::string& key = keys[data[at] % keys.size()];
        const bool text = data[at + 1] % 2 == 1;
        at += 2;
        if (!text) {
            if (at + 4 > size) break;
            int32_t value = 0;
            // Copied byte by byte because the value may start at any offset, where a cast pointer
            // could be misaligned.
            std::memcpy(&value, data + at, 4);
            at += 4;
            store.SetInt(key, value);
        } else {
            if (at + 1 > size) break;
            // A length that runs past the input is cut to what is left: a length byte of 200 with
            // 10 bytes after it gives a text of 10. The check above keeps the subtraction from
            // wrapping below zero.
            const size_t length = std::min<size_t>(data[at], size - at - 1);
            store.SetString(key,
                            std::string_view(reinterpret_cast<const char*>(data + at + 1), length));
            at += 1 + length;
        }
    }

    PlayerData player;
    player.Init();
    Check(player.diamond >= 0);
    Check(player.maxFactoryIndex >= 0 && player.maxFactoryIndex <= FactoryData::kMaxIndex);
    Check(!(player.money < BigAmount::Zero()));
    for (int t = 0; t < 3; ++t) {
        FactoryData& farm = *player.Factory(static_cast<FactoryType>(t));
        // An index of -1 is accepted as it is; any other must belong to the farm's own type, so
        // type 1 may hold 1 or 4 but not 3.
        Check(farm.index == -1 ||
              (farm.index >= 0 && farm.index <= FactoryData::kMaxIndex && farm.index % 3 == t));
        Check(farm.isOpen == 1 || farm.isOpen == -1);
        Check(farm.unitMaxCount == 5 || farm.unitMaxCount == 10);
        Check(farm.upgradeIng == 1 || farm.upgradeIng == -1);
        Check(!(farm.unGetMoney < BigAmount::Zero()));
        for (const auto& unit : farm.unitList) {
            Check(unit->level == -1 || (unit->level >= 1 && unit->level <= UConst::Value_LevelMax));
            Check(unit->eggCount >= 0);
            // Reads as an implication: only a unit of level 1 or more must have a laying time of
            // at least one second.
            Check(unit->level < 1 || unit->layEggTime >= 1.0f);
            if (unit->level > 0) unit->AddEgg();
        }
        for (int n = 0; n < kNormalScienceTypeCount; ++n) {
            ScienceData research(static_cast<FactoryType>(t), static_cast<NormalScienceType>(n));
            Check(research.level >= 0 && research.level <= UConst::Value_NormalScienceMaxLevel);
            // The price is thrown away; the call is made so that computing it from loaded levels
            // is exercised too. It is left out for a farm at index -1.
            if (farm.index >= 0) research.GetLevelUpUseBig();
        }
    }
    for (int d = 0; d < kDiamondScienceTypeCount; ++d) {
        ScienceData research(static_cast<DiamondScienceType>(d));
        Check(research.level >= 0 && research.level <= UConst::Value_DiamondScienceMaxLevel);
        research.GetLevelUpUseDiamond();
    }
    // Runs after the checks and the added eggs, because play changes the values that were checked
    // as loaded.
    for (int second = 0; second < 3; ++second) player.PlayerOutPut();
    for (int t = 0; t < 3; ++t) {
        FactoryData& farm = *player.Factory(static_cast<FactoryType>(t));
        // Called whatever upgradeIng says, so finishing a level-up is also tried on farms with
        // none running and on one already at kMaxIndex.
        if (farm.index >= 0) farm.FactoryLevelUpFinish();
    }
    return 0;
}
