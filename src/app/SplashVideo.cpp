/*
 * Builds the splash from child objects at start and leads its endings into one exit: a touch on
 * the backdrop, the end of the clip and a player error all call Finish, which stops the player and
 * loads the next scene.
 */
#include "app/SplashVideo.h"

#include <filesystem>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"

namespace zorbel {
namespace {

// Anchors at the corners (0,0) and (1,1) with a zero sizeDelta keep the child exactly as large as
// its parent.
engine::GameObject* StretchedChild(engine::GameObject& parent, const char* name) {
    engine::GameObject* child = parent.CreateUIChild(name);
    engine::RectTransform* rt = child->rectTransform();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->sizeDelta = {0, 0};
    rt->anchoredPosition = {0, 0};
    return child;
}

}  // namespace

void SplashVideo::Start() {
    engine::GameObject* self = gameObject();
    engine::GameObject* backdrop = StretchedChild(*self, "SplashBackdrop");
    auto* white = backdrop->AddComponent<engine::Image>();
    white->color = engine::Color::White();
    white->raycastTarget = true;
    engine::Ref<SplashVideo> me(this);
    backdrop->AddComponent<engine::Button>()->onClick.AddListener([me] {
        if (me) me->Finish();
    });

    engine::GameObject* movie = StretchedChild(*self, "SplashMovie");
    auto* player = movie->AddComponent<engine::VideoPlayer>();
    player->aspectRatio = engine::VideoAspectRatio::FitOutside;
    // The clip fades in from the white behind it: the white shows while the decoder loads.
    player->openInBackground = true;
    player_ = player;
    // Both listeners are attached before Play, so an end or an error reported from within it still
    // reaches Finish.
    player->loopPointReached.AddListener([me](engine::VideoPlayer*) {
        if (me) me->Finish();
    });
    player->errorReceived.AddListener([me](engine::VideoPlayer*, const std::string&) {
        if (me) me->Finish();
    });
    // The error_code overload does not throw: a failed lookup counts as "not a file", and the text
    // is then tried as a video resource.
    std::error_code ec;
    if (std::filesystem::is_regular_file(videoUrl, ec)) {
        player->url = videoUrl;
    } else {
        player->SetClip(videoUrl);
    }
    player->Play();
}

void SplashVideo::Finish() {
    // Several endings can arrive, such as a touch and then a player error. The flag is set before
    // Stop and LoadScene, so a repeated call returns at once.
    if (finished_) return;
    finished_ = true;
    if (engine::VideoPlayer* p = player_.Get()) p->Stop();
    world()->LoadScene(mainScene);
}

}  // namespace zorbel
