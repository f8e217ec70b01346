#pragma once
// How the framework's screens reach the app shell (the bootstrap of the app layer above):
// the two legal documents and whether this build ships the user agreement at all.
// The bootstrap implements it; the screens find it with World::FindObjectOfType.
namespace zorbel {

class IAppShell {
public:
    virtual ~IAppShell() = default;
    virtual void OpenPrivacy() = 0;
    virtual void OpenUserAgreement() = 0;
    // The GooglePlay build shows no user-agreement button.
    virtual bool IsGooglePlay() const = 0;
};

}  // namespace zorbel
