/*
 * Turns finished runs into text, CSV files and charts. WriteRun stores the samples and milestones
 * of one policy; DrawCharts adds a file of labels for each policy, writes a gnuplot script and
 * waits while gnuplot draws from it. The script finds the CSV files by policy name in the same
 * folder, so WriteRun must have run first with the same folder and names. Coins and output are
 * plotted from their log10 columns, which the script picks by number.
 */
#include "Report.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

// Handed to posix_spawnp so that gnuplot inherits this process's environment.
extern char** environ;

namespace zorbel::balance {

// Fractions of a second are dropped. 93784 seconds split into 1 day, 2 hours, 3 minutes and 4
// seconds, "1d 02:03:04"; the hours are padded only behind a day count.
std::string PlayTime(double seconds) {
    const auto total = static_cast<long long>(std::floor(seconds));
    const long long days = total / 86400;
    const long long h = total % 86400 / 3600;
    const long long m = total % 3600 / 60;
    const long long s = total % 60;
    char text[48];
    if (days > 0) {
        std::snprintf(text, sizeof text, "%lldd %02lld:%02lld:%02lld", days, h, m, s);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", h, m, s);
    }
    return text;
}

std::string MilestoneTable(const std::string& policy, const RunResult& run) {
    std::ostringstream out;
    out << "policy " << policy << ": " << run.milestones.size() << " milestones\n";
    out << "  time of play  milestone\n";
    for (const Milestone& m : run.milestones) {
        std::string time = PlayTime(m.seconds);
        // Right-aligns to 12 characters, so "0:07:05" gets five spaces. The test also keeps the
        // unsigned subtraction from wrapping on longer times.
        if (time.size() < 12) time.insert(0, 12 - time.size(), ' ');
        out << "  " << time << "  " << m.what << '\n';
    }
    if (!run.samples.empty()) {
        const Sample& last = run.samples.back();
        out << "  after " << PlayTime(last.seconds) << ": " << last.coins.ToString() << " coins, "
            << last.output.ToString() << " coins a second, " << last.diamonds << " diamonds\n";
    }
    return out.str();
}

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();

std::string Number(double value) {
    // The log10 of zero coins is minus infinity; its CSV field stays empty instead of holding
    // "-inf".
    if (!std::isfinite(value)) return "";
    char text[32];
    // Six significant digits, so 1234567 is written as 1.23457e+06.
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // CSV writes a quote inside a quoted field as two.
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}
}  // namespace

bool WriteRun(const std::string& dir, const std::string& policy, const RunResult& run,
              std::string& error) {
    // The policy name is the file stem, so a second run under the same name overwrites the first.
    // The folder must already exist: ofstream does not create it.
    const std::string base = dir + "/" + policy;
    std::ofstream csv(base + ".csv");
    // ChartScript reads hours as column 2 and the logs as columns 6 and 7, so reordering these
    // columns means changing it too.
    csv << "seconds,hours,coins,output_per_second,diamonds,log10_coins,log10_output\n";
    for (const Sample& s : run.samples) {
        csv << Number(s.seconds) << ',' << Number(s.seconds / 3600.0) << ',' << s.coins.ToString()
            << ',' << s.output.ToString() << ',' << s.diamonds << ',' << Number(Log10(s.coins))
            << ',' << Number(Log10(s.output)) << '\n';
    }
    std::ofstream marks(base + "-milestones.csv");
    marks << "seconds,hours,milestone\n";
    for (const Milestone& m : run.milestones) {
        marks << Number(m.seconds) << ',' << Number(m.seconds / 3600.0) << ',' << Quoted(m.what)
              << '\n';
    }
    std::ofstream table(base + "-milestones.txt");
    table << MilestoneTable(policy, run);
    csv.flush();
    marks.flush();
    table.flush();
    // A stream that failed to open or write stays failed, so one test at the end covers all the
    // steps. It follows the flushes because buffered text may fail only when written out.
    if (!csv || !marks || !table) {
        error = "cannot write the files of " + policy + " in " + dir;
        return false;
    }
    return true;
}

namespace {
// The milestones labelled on the charts; every other one is a tick at the foot.
bool Labelled(const std::string& what) {
    const std::string_view first = " raised to level 1";
    // Compares the end of the text, so "raised to level 1" matches but "raised to level 10" does
    // not. The size test comes first to keep the subtraction from wrapping.
    const bool firstLevelUp = what.size() > first.size() &&
                              what.compare(what.size() - first.size(), first.size(), first) == 0;
    return what == "tutorial over" || what.find("farm built") != std::string::npos || firstLevelUp;
}

struct Span {
    double low = 0;
    double high = 1;
};

// The range of one column's log10 values over the run's first `seconds`, with room for the
// marks below.
Span Range(const RunResult& run, bool coins, double seconds) {
    // Starts inside out, so the first finite value sets both ends.
    Span span{kNever, -kNever};
    for (const Sample& s : run.samples) {
        // Relies on the samples being in order of time.
        if (s.seconds > seconds) break;
        const double v = Log10(coins ? s.coins : s.output);
        if (!std::isfinite(v)) continue;
        span.low = std::min(span.low, v);
        span.high = std::max(span.high, v);
    }
    // Nothing but zeros, or no samples: any valid range will do for an empty panel.
    if (!std::isfinite(span.low)) return {0, 1};
    // At least 1, so a flat curve still gets a range with some height. Values from 2 to 12 give a
    // room of 10 and a range of -0.5 to 12.5.
    const double room = std::max(1.0, span.high - span.low);
    return {span.low - 0.25 * room, span.high + 0.05 * room};
}

// Builds the whole script as text, one image per chart and one panel per policy. It expects
// runs[i] to be the run of policies[i], with a run for each policy.
std::string ChartScript(const std::string& dir, const std::vector<std::string>& policies,
                        const std::vector<const RunResult*>& runs) {
    std::ostringstream gp;
    const size_t n = policies.size();
    const size_t columns = n <= 1 ? 1 : 2;
    // Rounds up: three policies in two columns need (3 + 1) / 2 = 2 rows.
    const size_t rows = (n + columns - 1) / columns;
    gp << "# Drawn by zorbel-balance from the CSV files beside it (gnuplot " << dir
       << "/charts.gp).\n"
          "set datafile separator ','\n"
          "set terminal pngcairo size "
       << 900 * columns << ',' << 560 * rows
       << " font ',10'\n"
          "set grid\n"
          "set key top left\n";
    // The whole run on a log scale of time, and the first day as it is played.
    const struct {
        const char* file;
        // Counted from 1 as gnuplot does, and it must agree with `coins`, which picks the same
        // quantity for Range.
        int column;
        bool coins;
        const char* what;
        bool firstDay;
    } charts[] = {{"output.png", 7, false, "coins a second", false},
                  {"coins.png", 6, true, "coins", false},
                  {"output-day1.png", 7, false, "coins a second", true}};
    for (const auto& chart : charts) {
        // gnuplot keeps settings from one chart to the next, so each branch sets the scale, range,
        // tics and label anew.
        if (chart.firstDay) {
            gp << "unset logscale x\nset xrange [0:24]\nset xtics 2\n"
                  "set xlabel 'hours since the first start (played or away)'\n";
        } else {
            // A log axis cannot start at 0; 0.01 hours is 36 seconds.
            gp << "set logscale x\nset xrange [0.01:*]\nset xtics auto\n"
                  "set xlabel 'hours since the first start, played or away (log scale)'\n";
        }
        gp << "set output '" << chart.file << "'\n";
        gp << "set multiplot layout " << rows << ',' << columns << " title 'log10 of " << chart.what
           << (chart.firstDay ? " over the first day" : " over the whole run")
           << ", milestones marked'\n";
        gp << "set ylabel 'log10 of " << chart.what << "'\n";
        for (size_t i = 0; i < n; ++i) {
            const std::string& p = policies[i];
            const Span span = Range(*runs[i], chart.coins, chart.firstDay ? 86400.0 : kNever);
            const double foot = span.low;
            // Ticks and labels sit in the quarter left free under the curve. For a range of -0.5
            // to 12.5 a tick is 0.52 high and the labels start at 0.28, below the lowest value of
            // 2.
            const double tick = 0.04 * (span.high - span.low);
            gp << "set title '" << p << "'\n";
            gp << "set yrange [" << Number(span.low) << ':' << Number(span.high) << "]\n";
            // Three layers: the curve, a vertical stroke without a head for each milestone, and
            // the upright text of the labelled ones, taken from column 3 of the labels file.
            gp << "plot '" << p << ".csv' using 2:" << chart.column << " with lines lw 2 lc "
               << i + 1 << " title '" << p << "', \\\n     '" << p << "-milestones.csv' using 2:("
               << Number(foot) << "):(0):(" << Number(tick)
               << ") with vectors nohead lc rgb '#808080' title 'milestones', \\\n     '" << p
               << "-labels.csv' using 2:(" << Number(foot + 1.5 * tick)
               << "):3 with labels rotate by 90 left font ',8' tc lt " << i + 1 << " notitle\n";
        }
        gp << "unset multiplot\n";
    }
    return gp.str();
}
}  // namespace

bool DrawCharts(const std::string& dir, const std::vector<std::string>& policies,
                const std::vector<const RunResult*>& runs, std::string& error) {
    for (size_t i = 0; i < policies.size() && i < runs.size(); ++i) {
        std::ofstream labels(dir + "/" + policies[i] + "-labels.csv");
        labels << "seconds,hours,milestone\n";
        for (const Milestone& m : runs[i]->milestones) {
            if (Labelled(m.what)) {
                labels << Number(m.seconds) << ',' << Number(m.seconds / 3600.0) << ','
                       << Quoted(m.what) << '\n';
            }
        }
    }
    {
        // The block closes the script before gnuplot is started, so it reads the complete text.
        std::ofstream gp(dir + "/charts.gp");
        gp << ChartScript(dir, policies, runs);
        if (!gp) {
            error = "cannot write " + dir + "/charts.gp";
            return false;
        }
    }
    // gnuplot runs in the output folder, on the script: no shell, no quoting.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The change of folder applies to the child alone, and lets the script use bare file names for
    // both the CSV files and the images.
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    char program[] = "gnuplot";
    char script[] = "charts.gp";
    char* argv[] = {program, script, nullptr};
    pid_t pid = 0;
    // The "p" form looks gnuplot up in PATH. Failure comes back as a nonzero error number, not as
    // -1.
    const int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        error = "gnuplot is not installed (make balance installs it): no charts drawn";
        return false;
    }
    int status = 0;
    // Without the wait the function could return before the images are finished, and the ended
    // child would linger.
    waitpid(pid, &status, 0);
    // Being killed by a signal counts as a failure, like a nonzero exit code.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "gnuplot failed on " + dir + "/charts.gp: no charts drawn";
        return false;
    }
    return true;
}

}  // namespace zorbel::balance
