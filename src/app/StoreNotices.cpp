/*
 * Turns the store's states into text for the player, with built-in English behind each language
 * key. The running game's notices use the texts already loaded. The in-use message is needed when
 * no such texts can be counted on, so it builds a short-lived world with its own Localization over
 * a copy of the saved entries.
 */
#include "app/StoreNotices.h"

#include "platform/EntriesStore.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"
#include "platform/engine/World.h"
#include "ui/Localization.h"

namespace zorbel {

namespace {

constexpr const char* kInUseKey = "store_inUse";
constexpr const char* kInUseEnglish =
    "Zorbel is already running, or another program is using its saved progress. Close it, "
    "then start the game again; your progress is kept.";

// An empty lookup counts as missing, so the player is never shown a blank notice.
std::string TextOr(const char* key, const char* fallback) {
    std::string text = Localization::Text(key);
    return text.empty() ? fallback : text;
}

}  // namespace

std::string StoreNoticeText(StoreNotice notice) {
    switch (notice) {
        case StoreNotice::ReadOnly:
            // Leaves the switch for the return at the end, which also serves a value outside the
            // enum.
            break;
        case StoreNotice::WritesFailing:
            return TextOr("store_writesFailing",
                          "Progress cannot be saved right now; the game keeps trying");
        case StoreNotice::WritesSaved:
            return TextOr("store_writesSaved", "Progress is saved again");
        case StoreNotice::Restored:
            return TextOr("store_restored",
                          "Part of your saved progress was damaged on this device; the game "
                          "restored what it could from an earlier copy");
    }
    return TextOr("store_readOnly", "Progress cannot be saved on this device");
}

std::string StoreInUseText(const std::filesystem::path& storeFile) {
    SqliteStore::Entries values;
    std::string reason;
    // What the file holds without its log is enough: the language is chosen once, at the
    // first start, and the device's is the same then.
    if (!SqliteStore::ReadFile(storeFile, values, reason)) values.clear();
    EntriesStore saved(values);
    KeyValueStore* installed = Platform::HasStore() ? &Platform::Store() : nullptr;
    // Localization reads its saved choice through the platform's store, so the copy has to be in
    // place before the component is made. The inner block then destroys the world while that copy
    // is still installed, and the previous store, or null if there was none, goes back before the
    // local copy dies.
    Platform::SetStore(&saved);
    std::string text;
    {
        engine::World world;
        const auto* texts = world.CreateObject("Localization")->AddComponent<Localization>();
        text = texts->GetString(kInUseKey);
    }
    Platform::SetStore(installed);
    return text.empty() ? kInUseEnglish : text;
}

}  // namespace zorbel
