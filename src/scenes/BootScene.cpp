/*
 * Builds the boot scene as an object tree in code and wires it to one SorvikManager.
 * BootSettings::FromConfig gathers what the configuration says, RegisterBootScene keeps the
 * settings under the scene's name, and BuildBootScene runs when the world makes that scene: it
 * fills in the manager's settings first, then makes the boot layer, the film and the update
 * notice. Later siblings are drawn over earlier ones, so the black picture, the film and the
 * notice have to stay in that order.
 */
#include "scenes/BootScene.h"

#include "app/SorvikManager.h"
#include "app/SorvikUpdatePanel.h"
#include "platform/Config.h"
#include "platform/Log.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectMask2D.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScrollRect.h"
#include "platform/engine/VideoPlayer.h"
#include "platform/engine/World.h"
#include "scenes/Scenes.h"
#include "scenes/UiBuilder.h"
#include "ui/KeyTarget.h"

namespace zorbel {

namespace BootTexts {
const std::string_view kUpdateTitle = "update_title";
const std::string_view kUpdateOk = "update_ok";
const std::string_view kUpdateCancel = "update_cancel";
}  // namespace BootTexts

namespace {

using engine::GameObject;
using engine::Vector2;
namespace B = UiBuilder;

constexpr Vector2 kNoticeSize{600, 520};
constexpr Vector2 kButtonSize{240, 96};
constexpr Vector2 kTipSize{500, 200};

// Only Root starts hidden; the object that carries the component stays active. Measured from the
// middle of the 600 by 520 panel, the title is centred at y 184, the message box spans -80 to 120
// and the buttons are centred at -170, so nothing overlaps.
void BuildUpdatePanel(GameObject& layer, SorvikManager& manager) {
    GameObject* object = B::StretchedChild(layer, "SorvikUpdatePanel");
    auto* panel = object->AddComponent<SorvikUpdatePanel>();
    GameObject* root = B::StretchedChild(*object, "Root");
    root->SetActive(false);
    panel->uiRoot = root;
    B::Backdrop(*root);
    GameObject& bg = *B::PanelBackground(*root, kNoticeSize)->gameObject();
    B::TextChild(bg, "Title", {500, 70}, {0, kNoticeSize.y / 2 - 76}, B::TitleStyle(),
                 BootTexts::kUpdateTitle);
    // The message in a box of its own that scrolls what does not fit.
    GameObject* box = B::Child(bg, "Tip", kTipSize, {0, 20});
    // Clear, but it takes the drags and the wheel that scroll it.
    B::AddImage(*box, {}, engine::Color{1, 1, 1, 0}, true);
    box->AddComponent<engine::RectMask2D>();
    auto* scroll = box->AddComponent<engine::ScrollRect>();
    GameObject* content = box->CreateUIChild("Content");
    engine::RectTransform* contentRect = content->rectTransform();
    // Anchors and pivot are both at the top edge, so a taller content extends downwards and its
    // first line stays in place. It starts as high as the box, 200, which leaves nothing to
    // scroll.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->pivot = {0.5f, 1};
    contentRect->anchoredPosition = {0, 0};
    contentRect->sizeDelta = {0, kTipSize.y};
    scroll->content = contentRect;
    panel->tipContent = contentRect;
    GameObject* tip = content->CreateUIChild("Text");
    engine::RectTransform* tipRect = tip->rectTransform();
    tipRect->SetAnchors({0, 0}, {1, 1});
    tipRect->sizeDelta = {0, 0};
    tipRect->anchoredPosition = {0, 0};
    panel->tipText = B::AddText(*tip, B::BodyStyle(), {}, "");
    // Each button is 240 wide and centred 140 from the middle, which leaves 40 between the two and
    // 40 to the panel's edges.
    const float buttonsY = -kNoticeSize.y / 2 + 90;
    const B::ButtonParts cancel =
        B::MakeButton(bg, "CancelBtn", B::ButtonColor::Yellow, kButtonSize, {-140, buttonsY});
    const B::ButtonParts ok =
        B::MakeButton(bg, "OkBtn", B::ButtonColor::Green, kButtonSize, {140, buttonsY});
    B::KeyFor(*ok.button, KeyTarget::Confirm);
    B::KeyFor(*cancel.button, KeyTarget::Cancel);
    for (const auto& [parts, color, label] :
         {std::tuple{cancel, B::ButtonColor::Yellow, BootTexts::kUpdateCancel},
          std::tuple{ok, B::ButtonColor::Green, BootTexts::kUpdateOk}}) {
        GameObject* text = B::Child(*parts.button->gameObject(), "Text",
                                    {kButtonSize.x - 24, kButtonSize.y - 16}, {0, 3});
        B::AddText(*text, B::ButtonLabelStyle(color), label);
    }
    panel->okBtn = ok.button;
    panel->cancelBtn = cancel.button;
    manager.sorvikUpdatePanel = panel;
}

}  // namespace

// skipIntro and sharedStorageRoot are not read here: they keep their defaults until the caller
// sets them.
BootSettings BootSettings::FromConfig(const Config& config) {
    BootSettings s;
    s.debug = config.GetBool("debug", false);
    s.services = SorvikServiceSettings::FromConfig(config);
    // A missing section, or one that is not an object, leaves secureValues empty without a
    // message. Inside it, an unknown title or a value that is not text is logged and skipped,
    // while the other entries are kept.
    if (const nlohmann::json* secure = config.Find("services.secure");
        secure && secure->is_object()) {
        for (const auto& [name, value] : secure->items()) {
            const auto title = GameTypeFromName(name);
            if (title && value.is_string()) {
                s.secureValues[*title] = value.get<std::string>();
            } else {
                LogError("config: 'services.secure." + name + "' is not a title's text; skipped");
            }
        }
    }
    return s;
}

void BuildBootScene(engine::Scene& scene, const BootSettings& settings) {
    GameObject* root = CreateRootCanvas(scene, "SorvikManager", 0.5f);
    root->GetComponent<engine::Canvas>()->sortingOrder = kBootCanvasSortingOrder;
    FitToAnyScreen(*root);
    auto* manager = root->AddComponent<SorvikManager>();
    manager->isDebug = settings.debug;
    manager->skipIntro = settings.skipIntro;
    manager->mainScene = "Main";
    manager->gameType = EGameType::Zorbel;
    manager->sharedStorageRoot = settings.sharedStorageRoot;
    manager->ApplyServices(settings.services);
    manager->secureValues = settings.secureValues;

    GameObject* layer = B::StretchedChild(*root, "UIRoot");
    manager->uiRoot = layer;
    // The listener captures a Ref and tests it at each press, so that no call is made through a
    // manager that is gone.
    engine::Ref<SorvikManager> self(manager);
    auto* skip = layer->AddComponent<engine::Button>();
    skip->onClick.AddPersistentListener([self] {
        if (self) self->SkipVideo();
    });
    // A key ends the intro as a touch does.
    B::KeyFor(*skip, KeyTarget::Confirm | KeyTarget::Cancel);
    GameObject* bg = B::StretchedChild(*layer, "BgImage");
    // Black to the screen's edges, also beside the portrait layout of a wide window.
    bg->rectTransform()->sizeDelta = {B::kBackdropOverhang, B::kBackdropOverhang};
    manager->bgImage = B::AddImage(*bg, {}, engine::Color::FromHex(0x000000), true);
    manager->bgImage->color = engine::Color::FromHex(0x000000);

    GameObject* video = B::StretchedChild(*layer, "Video");
    auto* player = video->AddComponent<engine::VideoPlayer>();
    player->aspectRatio = engine::VideoAspectRatio::FitInside;
    // The decoder loads on another thread while the boot layer shows.
    player->openInBackground = true;
    // A missing clip is only logged: the player is still handed to the manager, just without a
    // film in it.
    if (!player->SetClip(kIntroClip))
        LogError("the intro clip is missing; the boot goes on without it");
    video->SetActive(false);  // PlayVideo shows it
    manager->videoPlayer = player;

    BuildUpdatePanel(*layer, *manager);
}

// The settings are moved into the builder function, so they outlast the caller and a later load of
// "Boot" builds from the same values.
void RegisterBootScene(engine::World& world, BootSettings settings) {
    world.RegisterScene("Boot", [settings = std::move(settings)](engine::Scene& scene) {
        BuildBootScene(scene, settings);
    });
}

}  // namespace zorbel
