#pragma once
// The record of the farms' output over time, for the statistics screen's chart: a sample a
// minute while the game runs, kept at three resolutions of which each keeps the best sample
// of its step. Ten minutes for the last day (144 steps), an hour for the last week (168) and
// a day for the last year (365): however long the game is played the record holds at most
// 677 values, saved as one text under "statSamples" (under 7 KB for a whole year).
//
// A value is the output's decimal logarithm in ten-thousandths (0 for less than one coin a
// second): an amount read back is within 0.012 % of the one sampled, and a record's size
// hardly grows with the amounts (a value past 1e300 coins is nine digits).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

// Named only: the amount's header is left to the callers that do sums.
class BigAmount;

class OutputRecord {
public:
    enum class Span { Day = 0, Week = 1, Year = 2 };
    static constexpr int kSpanCount = 3;
    struct Resolution {
        int64_t stepSeconds;
        int32_t steps;
    };
    static constexpr std::array<Resolution, kSpanCount> kResolutions = {
        Resolution{600, 144}, Resolution{3600, 168}, Resolution{86400, 365}};

    // Steps of the logarithm per unit.
    static constexpr int64_t kScale = 10000;
    // No sample in a step.
    static constexpr int64_t kNone = -1;

    // The sample of `output` at `now` (seconds clock) in every resolution. A sample older
    // than the newest step of a resolution is left out of it (a clock set back).
    void Add(int64_t now, const BigAmount& output);

    // The values of `span`'s steps, oldest first, ending at the step of `now` (kNone where
    // nothing was sampled).
    std::vector<int64_t> Steps(Span span, int64_t now) const;

    std::string ToText() const;
    // False (and an empty record) when the text is no record.
    static bool FromText(std::string_view text, OutputRecord& out);

    static int64_t Value(const BigAmount& output);
    static BigAmount Amount(int64_t value);

private:
    struct Row {
        int64_t lastStep = 0;
        std::vector<int64_t> values;  // oldest first, at most steps
    };
    std::array<Row, kSpanCount> rows_;
};

}  // namespace zorbel
