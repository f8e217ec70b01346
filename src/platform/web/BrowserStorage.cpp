#include "platform/web/BrowserStorage.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Log.h"
#include "platform/SqliteStore.h"

namespace zorbel::web {
namespace {

SqliteStore* watched = nullptr;

// The copy the page keeps when it goes away: {"key": 12, "other": "text", ...}.
std::string CopyText(const SqliteStore& store) {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : store.AllValues()) {
        if (const int32_t* i = std::get_if<int32_t>(&value)) {
            values[key] = *i;
        } else {
            values[key] = std::get<std::string>(value);
        }
    }
    return values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool FromCopy(const std::string& text, SqliteStore::Entries& values) {
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) return false;
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() &&
                   value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                   value.get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
            values[key] = static_cast<int32_t>(value.get<int64_t>());
        } else {
            return false;
        }
    }
    return true;
}

void TakeBackCopy(SqliteStore& store) {
    char* text = reinterpret_cast<char*>(EM_ASM_INT({
        const copy = Module.zorbelStorage.takeCopy();
        return copy ? stringToNewUTF8(copy) : 0;
    }));
    if (!text) return;
    const std::string copy(text);
    std::free(text);
    SqliteStore::Entries values;
    if (!FromCopy(copy, values)) {
        LogError(
            "saved state: the copy the page kept when it last closed is not readable; left out");
        return;
    }
    if (values == store.AllValues()) return;
    std::string error;
    if (store.ReplaceAll(values, error)) {
        LogInfo("saved state: the browser had not yet stored the last " +
                std::string("changes when the page closed; they are taken back from its copy"));
    } else {
        LogError("saved state: the page's copy cannot be taken back: " + error);
    }
}

}  // namespace

// Called by the page right before each sync.
extern "C" EMSCRIPTEN_KEEPALIVE void zorbel_storage_before_sync() {
    if (watched) watched->Checkpoint();
}

// Called by the page when it goes away with values not yet stored: the copy, written at once.
extern "C" EMSCRIPTEN_KEEPALIVE void zorbel_storage_keep_copy() {
    if (!watched) return;
    const std::string text = CopyText(*watched);
    EM_ASM({ Module.zorbelStorage.keepCopy(UTF8ToString($0)); }, text.c_str());
}

void WatchStorage(SqliteStore& store) {
    watched = &store;
    store.SetRowWrittenHook([] { EM_ASM(Module.zorbelStorage.changed()); });
    // Taken back as writes like any other: the next sync stores them and drops the copy.
    TakeBackCopy(store);
}

}  // namespace zorbel::web
