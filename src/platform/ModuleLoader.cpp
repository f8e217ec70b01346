/*
 * Searches an ordered list of folders for a shared library and takes the entry point from the
 * first copy that both loads and exports it.
 */
#include "platform/ModuleLoader.h"

#include <dlfcn.h>

#include "platform/ProgramFolder.h"

namespace zorbel {

std::vector<std::filesystem::path> ModuleFolders() {
    std::vector<std::filesystem::path> folders;
    if (std::filesystem::path self = ProgramFolder(); !self.empty()) folders.push_back(self);
    if (std::filesystem::path installed = InstalledFolder(InstalledLayout::Modules);
        !installed.empty()) {
        folders.push_back(installed);
    }
    folders.emplace_back(ZORBEL_MODULE_DIR);
    return folders;
}

void* FindModuleEntry(const std::vector<std::filesystem::path>& folders, const std::string& file,
                      const char* symbol, std::string& why) {
    why.clear();
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path path = folder / file;
        std::error_code ec;
        // A folder without the file leaves the reason alone, so an earlier load failure is still
        // what the caller reads.
        if (folder.empty() || !std::filesystem::exists(path, ec)) continue;
        // RTLD_NOW makes an unresolved symbol fail here, where the next folder can still be tried,
        // and not at some later call.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* error = dlerror();
            why = error ? error : path.string() + " cannot be loaded";
            continue;
        }
        if (void* entry = dlsym(handle, symbol)) return entry;
        why = path.string() + " has no " + symbol + " in it";
    }
    if (why.empty()) why = file + " is not installed";
    return nullptr;
}

}  // namespace zorbel
