/*
 * Keeps lifetime figures in the store, where each addition reads the saved value, adds to it and
 * writes it back. Only the play clock lives in memory: AddPlayTime() feeds it, and SavePlayTime()
 * moves its whole seconds into the store.
 */
#include "economy/PlayerStatistics.h"

#include <cstdint>
#include <string>

#include "economy/StoredAmount.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "ui/UConst.h"

namespace zorbel::PlayerStatistics {

using namespace UConst;

namespace {

// Counts stop at the top of their integer rather than turning negative.
void Count(std::string_view key, int64_t by) {
    // The sum is made in 64 bits so it cannot wrap before the cap: 2147483640 + 60 is stored as
    // 2147483647. Only the top is capped, so `by` should not be negative.
    const int64_t now = int64_t{StoredValues::ReadInt(key)} + by;
    Platform::Store().SetInt(key, static_cast<int32_t>(now > INT32_MAX ? INT32_MAX : now));
}

void AddAmount(std::string_view key, const BigAmount& amount) {
    if (!(amount > BigAmount::Zero())) return;
    const BigAmount sum = StoredValues::ReadAmount(key) + amount;
    Platform::Store().SetString(key, sum.ToString());
}

// Play of this run not counted yet (under a second), and since the last sample; a new run
// starts counting again.
struct PlayClock {
    double uncounted = 0;
    double sinceSample = 0;
};
PlayClock& Play() {
    static PlayClock clock;
    return clock;
}

}  // namespace

void AddCoins(const BigAmount& coins) {
    AddAmount(Key_StatCoins, coins);
}

void AddEgg() {
    Count(Key_StatEggs, 1);
}

void AddPlayTime(int64_t now, const BigAmount& output, double seconds) {
    if (!(seconds > 0)) return;
    PlayClock& play = Play();
    play.uncounted += seconds;
    // Compared on each call, not just when a sample is due, so a short peak between samples still
    // counts as the best.
    if (output > StoredValues::ReadAmount(Key_StatBestOutput)) {
        Platform::Store().SetString(Key_StatBestOutput, output.ToString());
    }
    play.sinceSample += seconds;
    // Up to here play time has only gathered in memory; a due sample also saves it, then reads,
    // extends and rewrites the whole record.
    if (play.sinceSample < kSampleSeconds) return;
    play.sinceSample = 0;
    SavePlayTime();
    OutputRecord record = Record();
    record.Add(now, output);
    Platform::Store().SetString(Key_StatSamples, record.ToText());
}

// Time and coins are counted separately, so an absence that paid nothing still adds its seconds.
void AddAway(int64_t seconds, const BigAmount& paid) {
    if (seconds > 0) Count(Key_StatAwaySeconds, seconds);
    AddAmount(Key_StatAwayCoins, paid);
}

void SavePlayTime() {
    PlayClock& play = Play();
    const auto whole = static_cast<int64_t>(play.uncounted);
    if (whole <= 0) return;
    Count(Key_StatPlaySeconds, whole);
    // The fraction stays for the next save: of 60.4 seconds, 60 are stored and 0.4 is kept.
    play.uncounted -= static_cast<double>(whole);
}

// Drops whatever is still uncounted, so time worth keeping has to go through SavePlayTime() first.
void StartRun() {
    Play() = PlayClock();
}

void AddBoost() {
    Count(Key_StatBoosts, 1);
}

void AddVideo() {
    Count(Key_StatVideos, 1);
}

// Play time still held in the clock is not included until it is saved.
StatisticsFigures Figures() {
    StatisticsFigures f;
    f.coins = StoredValues::ReadAmount(Key_StatCoins);
    f.eggs = StoredValues::ReadInt(Key_StatEggs);
    f.playSeconds = StoredValues::ReadInt(Key_StatPlaySeconds);
    f.awaySeconds = StoredValues::ReadInt(Key_StatAwaySeconds);
    f.awayCoins = StoredValues::ReadAmount(Key_StatAwayCoins);
    f.boosts = StoredValues::ReadInt(Key_StatBoosts);
    f.videos = StoredValues::ReadInt(Key_StatVideos);
    f.bestOutput = StoredValues::ReadAmount(Key_StatBestOutput);
    return f;
}

OutputRecord Record() {
    OutputRecord record;
    const std::string text = StoredValues::ReadText(Key_StatSamples);
    if (text.empty() || OutputRecord::FromText(text, record)) return record;
    LogError("Saved output record under \"" + std::string(Key_StatSamples) +
             "\" is unreadable; the chart starts again");
    // Clearing the text means the next read finds an empty record instead of reporting the same
    // error again.
    Platform::Store().SetString(Key_StatSamples, "");
    return record;
}

// The results are dropped on purpose: reading is enough to make Record() replace an unreadable
// record.
void CheckSaved() {
    Figures();
    Record();
}

}  // namespace zorbel::PlayerStatistics
