// How amounts read in each notation: the letters as they always were, scientific and
// engineering with the same cut of digits (never rounded up past what the player has).
#include <gtest/gtest.h>

#include <string>

#include "economy/AmountNotation.h"
#include "economy/BigAmount.h"
#include "support/PlatformFixture.h"
#include "ui/EventManager.h"

namespace zorbel::testing {
namespace {

using N = AmountNotation;

TEST(AmountNotation, EachNotationWritesTheSameAmount) {
    struct Case {
        BigAmount amount;
        std::string letters;
        const char* scientific;
        const char* engineering;
    };
    const Case cases[] = {
        // Under a thousand every notation writes plain coins.
        {BigAmount(), "0.00", "0.00", "0.00"},
        {BigAmount(999.99), "999.99", "999.99", "999.99"},
        {BigAmount(0.5), "0.50", "0.50", "0.50"},
        {BigAmount(1000.0), "1K", "1.00e3", "1.00e3"},
        {BigAmount(1500.0), "1.50K", "1.50e3", "1.50e3"},
        {BigAmount(12345.0), "12.34K", "1.23e4", "12.3e3"},
        {BigAmount(140000.0), "140K", "1.40e5", "140e3"},
        {BigAmount(999999.0), "999.99K", "9.99e5", "999e3"},
        {BigAmount(62.1, 4), "62.10T", "6.21e13", "62.1e12"},
        {BigAmount(6.21, 5), "6.21a", "6.21e15", "6.21e15"},
        // Below 1 of its magnitude the amount is written from the magnitude under it.
        {BigAmount(0.97185, 3), "971.85M", "9.71e8", "971e6"},
        // Far past a double's range.
        {BigAmount(2.5, 104), BigAmount(2.5, 104).ToString(), "2.50e312", "2.50e312"},
        {BigAmount(123.0, 1000000), BigAmount(123.0, 1000000).ToString(), "1.23e3000002",
         "123e3000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Notation::Format(c.amount, N::Letters), c.letters);
        EXPECT_EQ(Notation::Format(c.amount, N::Letters), c.amount.ToString());
        EXPECT_EQ(Notation::Format(c.amount, N::Scientific), c.scientific) << c.letters;
        EXPECT_EQ(Notation::Format(c.amount, N::Engineering), c.engineering) << c.letters;
    }
}

TEST(AmountNotation, ACoefficientReadBackAsAFloatKeepsItsLastDigit) {
    // "1.15K" loads as 1.1499999…: every notation still shows 1.15.
    BigAmount loaded;
    ASSERT_TRUE(BigAmount::TryParse("1.15K", loaded));
    EXPECT_EQ(Notation::Format(loaded, N::Scientific), "1.15e3");
    EXPECT_EQ(Notation::Format(loaded, N::Engineering), "1.15e3");
    ASSERT_TRUE(BigAmount::TryParse("99.99K", loaded));
    EXPECT_EQ(Notation::Format(loaded, N::Scientific), "9.99e4");
    EXPECT_EQ(Notation::Format(loaded, N::Engineering), "99.9e3");
}

class AmountNotationStore : public PlatformFixture {};

TEST_F(AmountNotationStore, TheChoiceIsSavedAndAnnounced) {
    EXPECT_EQ(Notation::Current(), N::Letters);
    int announced = 0;
    const EventHandler counter = EventHandler::Bind(this, 1, [&](const std::any&, const Event&) {
        ++announced;
    });
    EventManager::Instance().Register(Event_NotationChange, counter);
    Notation::Choose(N::Engineering);
    EventManager::Instance().UnRegister(Event_NotationChange, counter);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(store.GetInt("amountNotation", -1), 2);
    EXPECT_EQ(Notation::Current(), N::Engineering);
    EXPECT_EQ(Notation::Shown(BigAmount(62.1, 4)), "62.1e12");
}

}  // namespace
}  // namespace zorbel::testing
