// The statistics screen's chart from a year of samples: the saved record read back and its
// bars worked out, for the day and for the week. The record holds at most 677 values
// whatever the amounts, so the time must not grow with them (Arg: the output's magnitude,
// in thousands: 1 is thousands of coins a second, 101 past 1e300, 10001 past 1e30000).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "economy/BigAmount.h"
#include "economy/OutputRecord.h"
#include "progression/StatisticsPanel.h"

namespace zorbel {
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kStart = 739000 * kDay;

std::string AYearOfSamples(int32_t magnitude) {
    OutputRecord record;
    BigAmount output(1.5, magnitude);
    for (int64_t t = 0; t < 365 * kDay; t += 60) {
        output *= 1.00001;
        record.Add(kStart + t, output);
    }
    return record.ToText();
}

void ChartFromAYear(benchmark::State& state) {
    const std::string text = AYearOfSamples(static_cast<int32_t>(state.range(0)));
    const int64_t now = kStart + 365 * kDay;
    for (auto _ : state) {
        OutputRecord record;
        OutputRecord::FromText(text, record);
        auto day = StatisticsPanel::ChartOf(record, OutputRecord::Span::Day, now);
        auto week = StatisticsPanel::ChartOf(record, OutputRecord::Span::Week, now);
        benchmark::DoNotOptimize(day);
        benchmark::DoNotOptimize(week);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ChartFromAYear)->Arg(1)->Arg(101)->Arg(10001);

}  // namespace
}  // namespace zorbel

BENCHMARK_MAIN();
