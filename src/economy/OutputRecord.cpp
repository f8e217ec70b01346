/*
 * Keeps output samples as whole-number logarithms in three rows, one per resolution, and turns
 * them to and from a text. Add() puts a sample into each row, merging it into the newest step or
 * opening a new one; Steps() lays a row out on a fixed window that ends at a given time. A row
 * stores only the number of its newest step, so the step of an older value follows from its
 * position, and skipped steps must be filled with kNone to keep that true.
 */
#include "economy/OutputRecord.h"

#include <charconv>
#include <cmath>

#include "economy/BigAmount.h"

namespace zorbel {

// The magnitude counts thousands, so each unit adds 3 to the logarithm: 5.6 at magnitude 1 gives
// 3.7482, kept as 37482. One coin or less gives 0, which also keeps log10 away from zero and
// negative numbers.
int64_t OutputRecord::Value(const BigAmount& output) {
    if (!(output > BigAmount(1.0))) return 0;
    const double log = std::log10(output.coefficient) + 3.0 * output.magnitude;
    return static_cast<int64_t>(std::llround(log * kScale));
}

// Reverses Value(): 37482 splits into 1 whole thousand and a rest of 0.7482, and 10^0.7482 is
// about 5.6. Both 0 and kNone come back as 1.
BigAmount OutputRecord::Amount(int64_t value) {
    if (value <= 0) return BigAmount(1.0);
    const int64_t thousands = value / (3 * kScale);
    const double rest = static_cast<double>(value - thousands * 3 * kScale) / kScale;
    return BigAmount::Normalised(std::pow(10.0, rest), thousands);
}

void OutputRecord::Add(int64_t now, const BigAmount& output) {
    const int64_t value = Value(output);
    for (int r = 0; r < kSpanCount; ++r) {
        Row& row = rows_[static_cast<size_t>(r)];
        const Resolution res = kResolutions[static_cast<size_t>(r)];
        const int64_t step = now / res.stepSeconds;
        if (!row.values.empty() && step < row.lastStep) continue;
        if (row.values.empty()) {
            row.values.push_back(value);
        } else if (step == row.lastStep) {
            row.values.back() = std::max(row.values.back(), value);
        } else {
            const int64_t gap = step - row.lastStep;
            // After a gap this long no old value would still fit, so the row starts again; this
            // also bounds the fill below.
            if (gap >= res.steps) {
                row.values.assign(1, value);
            } else {
                // Steps without a sample still take a place: going from step 100 to 103 puts in
                // two kNone before the value.
                row.values.insert(row.values.end(), static_cast<size_t>(gap - 1), kNone);
                row.values.push_back(value);
            }
        }
        row.lastStep = step;
        if (row.values.size() > static_cast<size_t>(res.steps)) {
            row.values.erase(row.values.begin(),
                             row.values.end() - static_cast<std::ptrdiff_t>(res.steps));
        }
    }
}

std::vector<int64_t> OutputRecord::Steps(Span span, int64_t now) const {
    const auto r = static_cast<size_t>(span);
    const Resolution res = kResolutions[r];
    const Row& row = rows_[r];
    std::vector<int64_t> steps(static_cast<size_t>(res.steps), kNone);
    const int64_t newest = now / res.stepSeconds;
    const int64_t count = static_cast<int64_t>(row.values.size());
    for (int64_t i = 0; i < count; ++i) {
        // The step of values[i], counted back from the newest step shown.
        const int64_t step = row.lastStep - (count - 1 - i);
        const int64_t back = newest - step;
        // Skips values newer than `now` (negative) and those that have left the window.
        if (back < 0 || back >= res.steps) continue;
        steps[static_cast<size_t>(res.steps - 1 - back)] = row.values[static_cast<size_t>(i)];
    }
    return steps;
}

std::string OutputRecord::ToText() const {
    // "lastStep:v,v,,v|lastStep:...|lastStep:..." with an empty value for no sample.
    std::string text;
    for (int r = 0; r < kSpanCount; ++r) {
        const Row& row = rows_[static_cast<size_t>(r)];
        if (r > 0) text += '|';
        text += std::to_string(row.lastStep);
        text += ':';
        for (size_t i = 0; i < row.values.size(); ++i) {
            if (i > 0) text += ',';
            if (row.values[i] != kNone) text += std::to_string(row.values[i]);
        }
    }
    return text;
}

bool OutputRecord::FromText(std::string_view text, OutputRecord& out) {
    // Parsing fills `read`, and `out` takes it only at the end, so a failure halfway leaves `out`
    // empty.
    out = OutputRecord();
    OutputRecord read;
    const auto number = [](std::string_view s, int64_t& value) {
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        return ec == std::errc() && end == s.data() + s.size() && value >= 0;
    };
    for (int r = 0; r < kSpanCount; ++r) {
        const size_t bar = text.find('|');
        // A bar must follow each row except the last, so too few or too many rows are refused.
        if ((bar == std::string_view::npos) != (r == kSpanCount - 1)) return false;
        const std::string_view part = text.substr(0, bar);
        text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
        const size_t colon = part.find(':');
        if (colon == std::string_view::npos) return false;
        Row& row = read.rows_[static_cast<size_t>(r)];
        if (!number(part.substr(0, colon), row.lastStep)) return false;
        std::string_view values = part.substr(colon + 1);
        if (values.empty()) continue;
        const auto most = static_cast<size_t>(kResolutions[static_cast<size_t>(r)].steps);
        while (true) {
            const size_t comma = values.find(',');
            const std::string_view one = values.substr(0, comma);
            int64_t value = kNone;
            if (!one.empty() && !number(one, value)) return false;
            row.values.push_back(value);
            if (row.values.size() > most) return false;
            if (comma == std::string_view::npos) break;
            values.remove_prefix(comma + 1);
        }
    }
    out = std::move(read);
    return true;
}

}  // namespace zorbel
