/*
 * Reads key-value texts from the engine's resources, takes and writes pictures, and opens the
 * store link that fits the channel. Failures end in an empty result or in no action. The links sit
 * in one static object shared by SetMoreGameLinks, GetMoreGameLinks and MoreGame, so they must be
 * set before MoreGame can open anything.
 */
#include "ui/UtilResources.h"

#include <vector>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/ViewCapture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace zorbel::Util {
namespace {
// Built on first use. GetMoreGameLinks hands out a reference to this object, so a holder sees the
// values of a later SetMoreGameLinks.
MoreGameLinks& Links() {
    static MoreGameLinks links;
    return links;
}
}  // namespace

TextMap GetDicFromText(std::string_view path) {
    engine::World* world = engine::World::Current();
    const std::optional<std::string> text =
        world ? world->resources().LoadText(path) : std::nullopt;
    if (!text) {
        LogError("GetDicFromText: no text resource '" + std::string(path) + "'");
        return {};
    }
    std::vector<std::string> lines;
    size_t start = 0;
    // Runs one step past the last character so that text after the final line break also becomes a
    // line. "a=1\r\nb=2" gives "a=1", "" and "b=2"; the empty piece has no "=" and String2Map
    // ignores it.
    for (size_t i = 0; i <= text->size(); ++i) {
        if (i == text->size() || (*text)[i] == '\r' || (*text)[i] == '\n') {
            lines.push_back(text->substr(start, i - start));
            start = i + 1;
        }
    }
    return String2Map(lines);
}

void SaveTexToPng(const RgbPicture* tex, const std::filesystem::path& pngPath) {
    if (!tex || pngPath.empty()) return;
    std::string error;
    if (!WritePng(*tex, pngPath, error)) {
        LogError("SaveTexToPng: '" + pngPath.string() + "' not written: " + error);
    }
}

std::optional<RgbPicture> GetCamViewTex(const engine::Camera* cam) {
    engine::World* world = cam ? cam->world() : nullptr;
    if (!world) return std::nullopt;
    const int width = world->screenWidth() / 2;
    const int height = world->screenHeight() / 2;
    // The camera served only to find the world and its screen size; RenderView is given the size
    // alone.
    std::optional<RgbPicture> picture = RenderView(width, height);
    if (!picture) LogError("GetCamViewTex: nothing draws the screen here; no picture");
    return picture;
}

void SetMoreGameLinks(MoreGameLinks links) {
    Links() = std::move(links);
}

const MoreGameLinks& GetMoreGameLinks() {
    return Links();
}

void MoreGame() {
    const MoreGameLinks& l = Links();
    const std::string& link = l.store == MoreGameLinks::Store::Sorvik       ? l.sorvik
                              : l.store == MoreGameLinks::Store::GooglePlay ? l.googlePlay
                                                                            : l.tapTap;
    if (link.empty()) {
        LogError("MoreGame: no link of the studio's games is configured for this channel");
        return;
    }
    if (!Platform::HasDevice()) {
        LogError("link not opened, no device: '" + link + "'");
        return;
    }
    Platform::Device().OpenLink(link);
}

}  // namespace zorbel::Util
