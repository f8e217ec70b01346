// The table of saved keys: every key of the game has exactly one row, absent keys read as
// their defaults without a word, and a value a key cannot hold (out of its range, of the
// other kind, a name of none of its names) is read as its row says with one log line per
// key, written back so that the next read is quiet.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "economy/BigAmount.h"
#include "economy/StoredAmount.h"
#include "support/PlatformFixture.h"
#include "support/SavedKeyCheck.h"
#include "ui/SavedKeys.h"
#include "ui/StoredValues.h"
#include "ui/UConst.h"

namespace zorbel::testing {
namespace {

bool HasPlace(const SavedKeyPlace& p) {
    return p.min <= p.max;
}

// Every key a row stands for, with its row.
struct ConcreteKey {
    std::string key;
    const SavedKey* row;
};

std::vector<ConcreteKey> EveryKey() {
    std::vector<ConcreteKey> keys;
    for (const SavedKey& row : SavedKeys::kRows) {
        if (!HasPlace(row.place0)) {
            keys.push_back({std::string(row.key), &row});
            continue;
        }
        for (int32_t a = row.place0.min; a <= row.place0.max; ++a) {
            if (!HasPlace(row.place1)) {
                keys.push_back({UConst::Key(row.key, a), &row});
                continue;
            }
            for (int32_t b = row.place1.min; b <= row.place1.max; ++b)
                keys.push_back({UConst::Key(row.key, a, b), &row});
        }
    }
    return keys;
}

class SavedKeysTest : public PlatformFixture {
protected:
    int LinesNaming(const std::string& key) const {
        int n = 0;
        for (const std::string& line : errors) n += line.find('"' + key + '"') != std::string::npos;
        return n;
    }
};

TEST_F(SavedKeysTest, EveryKeyHasExactlyOneRowAndKeysOutsideThePlacesHaveNone) {
    const std::vector<ConcreteKey> keys = EveryKey();
    // The places are walked: 3 farms × 10 lines × (level, eggs) alone are 60 keys.
    EXPECT_GT(keys.size(), 60u);
    for (const ConcreteKey& k : keys) {
        // The first row that matches is its own: an earlier row of the same key would be found
        // instead, and a later one would find this one for its own keys.
        EXPECT_EQ(StoredValues::Find(k.key).row, k.row) << k.key;
    }
    const StoredValues::Declared line = StoredValues::Find("f2u7");
    ASSERT_NE(line.row, nullptr);
    EXPECT_EQ(line.row->key, UConst::Key_UnitLevel);
    EXPECT_EQ(line.place0, 2);
    EXPECT_EQ(line.place1, 7);
    for (const char* other : {"f3u0", "f0u10", "f00u1", "f-1u1", "f+1u1", "fu1", "f0u", "mid0t",
                              "mid4t", "m5f", "ds4", "f0ac4", "factory3index", "f0s5", "money2",
                              "Money", "guideIndex ", ""}) {
        EXPECT_EQ(StoredValues::Find(other).row, nullptr) << other;
    }
    EXPECT_EQ(UndeclaredKeys({{"f5u3", 1}, {"money", 5}, {"f0u3", 2}}),
              (std::vector<std::string>{"f5u3", "money (holds an integer)"}));
}

TEST_F(SavedKeysTest, AbsentKeysReadAsTheirDefaultsAndNothingIsWritten) {
    for (const ConcreteKey& k : EveryKey()) {
        switch (k.row->form) {
            case SavedForm::Integer:
                EXPECT_EQ(StoredValues::ReadInt(k.key), k.row->defaultValue) << k.key;
                break;
            case SavedForm::Amount:
                EXPECT_EQ(StoredValues::ReadAmount(k.key), BigAmount::Zero()) << k.key;
                break;
            case SavedForm::Time: {
                int64_t time = 0;
                EXPECT_FALSE(StoredValues::ReadTime(k.key, time)) << k.key;
                break;
            }
            case SavedForm::Name:
            case SavedForm::Text:
                EXPECT_EQ(StoredValues::ReadText(k.key), "") << k.key;
                break;
        }
    }
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(StoredValues::DefaultInt("factory0index"), 0);
    EXPECT_EQ(StoredValues::DefaultInt("factory2index"), -1);
    EXPECT_EQ(StoredValues::DefaultInt("f1isOpen"), -1);
    EXPECT_EQ(StoredValues::DefaultInt("SoundTarnix"), 1);
}

// For every key, values it cannot hold: each read gives one line naming the key, and the
// check that an import runs mends it as the read does, so a second check is quiet.
TEST_F(SavedKeysTest, ValuesAKeyCannotHoldFallBackWithOneLinePerKey) {
    struct Bad {
        std::string key;
        std::variant<int32_t, std::string> value;
    };
    std::vector<Bad> bad;
    for (const ConcreteKey& k : EveryKey()) {
        const SavedKey& row = *k.row;
        switch (row.form) {
            case SavedForm::Integer:
                bad.push_back({k.key, std::string("seven")});
                if (row.min > SavedKeys::kIntMin && row.min - 1 != row.defaultValue)
                    bad.push_back({k.key, row.min - 1});
                if (row.max < SavedKeys::kIntMax && row.max + 1 != row.defaultValue)
                    bad.push_back({k.key, row.max + 1});
                break;
            case SavedForm::Amount:
                for (const char* text : {"-1.00", "lots", "1.0.0"})
                    bad.push_back({k.key, std::string(text)});
                bad.push_back({k.key, 5});
                break;
            case SavedForm::Time:
                for (const char* text : {"soon", "-1", "315537897600", "12 "})
                    bad.push_back({k.key, std::string(text)});
                bad.push_back({k.key, 5});
                break;
            case SavedForm::Name:
                for (const char* text : {"Klingon", "english", "ChineseT"})
                    bad.push_back({k.key, std::string(text)});
                bad.push_back({k.key, 5});
                break;
            case SavedForm::Text:
                bad.push_back({k.key, 5});
                break;
        }
    }
    for (const Bad& b : bad) {
        store.Clear();
        errors.clear();
        const std::string shown = std::holds_alternative<int32_t>(b.value)
                                      ? std::to_string(std::get<int32_t>(b.value))
                                      : '"' + std::get<std::string>(b.value) + '"';
        if (const int32_t* i = std::get_if<int32_t>(&b.value)) {
            store.SetInt(b.key, *i);
        } else {
            store.SetString(b.key, std::get<std::string>(b.value));
        }
        EXPECT_TRUE(StoredValues::Check(b.key)) << b.key;
        EXPECT_EQ(errors.size(), 1u) << b.key << " = " << shown;
        EXPECT_EQ(LinesNaming(b.key), 1) << b.key << " = " << shown;
        // Times are read as absent and left for their owner to overwrite; the rest is
        // written back valid.
        if (StoredValues::Find(b.key).row->form == SavedForm::Time) continue;
        errors.clear();
        EXPECT_TRUE(StoredValues::Check(b.key));
        EXPECT_TRUE(errors.empty()) << b.key << " = " << shown << ": " << errors.front();
    }
}

TEST_F(SavedKeysTest, EachRuleReadsAValueOutOfRangeAsItsNearestMeaning) {
    struct Case {
        const char* key;
        int32_t stored;
        int32_t read;
    };
    const Case cases[] = {
        {"diamondCount", -5, 0},                          // the nearer bound
        {"ds1", 26, 25},                                  //
        {"guideIndex", 99, 21},                           //
        {"mid2t", 7, -1},                                 // the default: a new mission
        {"mid2t", -2, -1},                                //
        {"f0u3", 0, -1},                                  // below: not bought
        {"f0u3", 26, 25},                                 // above: the top
        {"f1cdIng", 7, 1},                                //
        {"f1isOpen", 0, -1},                              //
        {"f0isOpen", -1, 1},                              // the chicken farm is always built
        {"f0umax", 7, 5},                                 // the nearer of 5 and 10
        {"f0umax", 8, 10},                                //
        {"factory1index", 5, 4},                          // the same level, of the duck farm
        {"factory1index", -9, -1},                        // locked
        {"factory0index", -1, 0},                         //
        {"factory2index", SavedKeys::kIntMax, 3 * 9999 + 2},  // the top level
        {"factory1index", SavedKeys::kIntMax, 3 * 9999 + 1},  //
        {"SoundTarnix", 5, 5},                            // anything but 2 is on
        {"f0acget1", 0, 0},                               // above 0 once taken
    };
    for (const Case& c : cases) {
        store.Clear();
        errors.clear();
        store.SetInt(c.key, c.stored);
        EXPECT_EQ(StoredValues::ReadInt(c.key), c.read) << c.key << " = " << c.stored;
        EXPECT_EQ(store.GetInt(c.key, 12345), c.read) << c.key;
        EXPECT_EQ(errors.size(), c.read == c.stored ? 0u : 1u) << c.key << " = " << c.stored;
    }
}

}  // namespace
}  // namespace zorbel::testing
