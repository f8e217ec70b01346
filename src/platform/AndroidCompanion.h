#pragma once
// The game's Android-side companion class: it tells the channel the copy was distributed
// through, offers a text to the system's share function and opens a game's page in the
// store app. Builds without an Android side install a binding of their own (see
// DesktopCompanion.h) or none at all; with none, the channel of the configuration stands.
#include <string>
#include <string_view>

namespace zorbel {

class AndroidCompanion {
public:
    virtual ~AndroidCompanion() = default;
    // One of the channel names ("GooglePlay", "Sorvik", ...); anything else means none.
    virtual std::string GetChannel() = 0;
    // Whether GetChannel speaks for a real Android side. A stand-in on a platform without
    // one answers false, and the configured channel stands.
    virtual bool IsAndroidSide() const { return true; }
    virtual void Share(std::string_view text) = 0;
    virtual void OpenOnSorvik(std::string_view gameId) = 0;
};

// The installed companion, or null. The setter does not take ownership.
AndroidCompanion* GetAndroidCompanion();
void SetAndroidCompanion(AndroidCompanion* companion);

}  // namespace zorbel
