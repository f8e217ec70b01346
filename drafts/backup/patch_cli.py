import os
os.chdir('/work/wt/issue19')
def edit(p, pairs):
    s=open(p).read()
    for a,b in pairs:
        assert a in s, (p,a)
        s=s.replace(a,b,1)
    open(p,'w').write(s)
edit('src/platform/CommandLine.h',[
('''//          [--realtime] [--no-intro] [--help]''','''//          [--realtime] [--no-intro] [--export FILE] [--import FILE] [--help]'''),
('''    bool help = false;
};''','''    bool help = false;
    std::filesystem::path exportFile;  // write the saved state to this file and stop
    std::filesystem::path importFile;  // replace the saved state with this file and stop
};'''),
])
edit('src/platform/CommandLine.cpp',[
('''           "  --help                  show this text\\n";''','''           "  --export FILE           write the whole saved state to FILE (JSON) and stop\\n"
           "  --import FILE           replace the saved state with FILE, keeping a backup of\\n"
           "                          it beside the store, and stop\\n"
           "  --help                  show this text\\n";'''),
('''                   name == "--script" || name == "--frames" || name == "--clock-offset") {''','''                   name == "--script" || name == "--frames" || name == "--clock-offset" ||
                   name == "--export" || name == "--import") {'''),
('''            } else if (name == "--screenshot") {''','''            } else if (name == "--export") {
                o.exportFile = *v;
            } else if (name == "--import") {
                o.importFile = *v;
            } else if (name == "--screenshot") {'''),
])
edit('src/main.cpp',[
('#include "platform/SqliteStore.h"\n','#include "platform/SqliteStore.h"\n#include "app/SavedStateFile.h"\n'),
('''    if (o.clockOffsetSeconds != 0) {''','''    if (!o.exportFile.empty() || !o.importFile.empty()) {
        // The saved state moves in or out; the game does not start.
        std::string why;
        fs::path backup;
        const bool exporting = !o.exportFile.empty();
        const bool ok = exporting ? SavedStateFile::Export(store, o.exportFile, why)
                                  : SavedStateFile::Import(store, o.importFile, why, &backup);
        if (ok && exporting) {
            LogProgramInfo("saved state written to '" + o.exportFile.string() + "'");
        } else if (ok) {
            LogProgramInfo("saved state read from '" + o.importFile.string() +
                           "'; the state it replaced is kept as '" + backup.string() + "'");
        } else {
            LogProgramError(std::string(exporting ? "export" : "import") + " failed: " + why);
        }
        Platform::SetStore(nullptr);
        Platform::SetClock(nullptr);
        Platform::SetRandom(nullptr);
        CloseLogFile();
        return ok ? 0 : 1;
    }
    // A copy of the saved state at every start and every four hours of play.
    store.KeepBackups(3, std::chrono::hours(4));
    if (o.clockOffsetSeconds != 0) {'''),
('#include <cstdio>\n','#include <chrono>\n#include <cstdio>\n#include <filesystem>\n'),
('''int main(int argc, char** argv) {
    using namespace zorbel;''','''int main(int argc, char** argv) {
    using namespace zorbel;
    namespace fs = std::filesystem;'''),
])
