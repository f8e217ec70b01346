#pragma once
// What a run leaves: the milestone table (printed and kept), the CSV of coins, output and
// diamonds over time, the milestones as CSV for the charts, and the charts themselves,
// drawn by gnuplot from those files.
#include <string>
#include <vector>

#include "Policy.h"

namespace zorbel::balance {

// "0:07:05", "1d 02:03:04".
std::string PlayTime(double seconds);

std::string MilestoneTable(const std::string& policy, const RunResult& run);

// Writes <dir>/<policy>.csv, <policy>-milestones.csv and <policy>-milestones.txt; false
// (with `error` set) when a file cannot be written.
bool WriteRun(const std::string& dir, const std::string& policy, const RunResult& run,
              std::string& error);

// Writes <dir>/charts.gp for the runs written by WriteRun and runs gnuplot on it:
// output.png and coins.png over the whole run and output-day1.png over the first day, one
// panel per policy side by side, the milestones marked (the
// farms built and raised and the tutorial's end labelled). False with `error` set when
// gnuplot is missing or fails.
bool DrawCharts(const std::string& dir, const std::vector<std::string>& policies,
                const std::vector<const RunResult*>& runs, std::string& error);

}  // namespace zorbel::balance
