#pragma once
// The player's lifetime figures, for the statistics screen: coins earned, eggs laid, time
// played, time away and what it paid, boosts taken, videos watched, the best output, and the
// record of output over time (OutputRecord). Each is saved under its own key in the same
// commit as the change it counts.
#include <cstdint>
#include <string_view>

#include "economy/BigAmount.h"
#include "economy/OutputRecord.h"

namespace zorbel {

struct StatisticsFigures {
    BigAmount coins;
    int32_t eggs = 0;
    int32_t playSeconds = 0;
    int32_t awaySeconds = 0;
    BigAmount awayCoins;
    int32_t boosts = 0;
    int32_t videos = 0;
    BigAmount bestOutput;
};

namespace PlayerStatistics {

// A sample of the output is taken every this many seconds of play.
inline constexpr int32_t kSampleSeconds = 60;

void AddCoins(const BigAmount& coins);
void AddEgg();
// `seconds` of play (the frames since the last output tick) with the farms' whole output:
// the best output at once; every kSampleSeconds of play a sample at `now` (seconds clock)
// and the time played, saved with the sample (a second's write of its own would fall into
// every action that lasts a few frames).
void AddPlayTime(int64_t now, const BigAmount& output, double seconds);
void AddAway(int64_t seconds, const BigAmount& paid);
// Saves the whole seconds of play not yet saved (the game pauses, loses focus or quits).
void SavePlayTime();
// A new run: its play is counted from nothing, its first sample a minute on.
void StartRun();
void AddBoost();
void AddVideo();

// The figures as saved (each checked as loaded: a count below zero is read as zero, an
// unreadable amount as zero, with a log line).
StatisticsFigures Figures();
// The record as saved; an empty one, with a log line, when the text is no record.
OutputRecord Record();
// Runs the load checks of every figure and of the record (start-up, import).
void CheckSaved();

}  // namespace PlayerStatistics
}  // namespace zorbel
