#pragma once
// The helpers of Util that reach outside the game's own state: key-value text resources,
// PNG files of pictures and the studio's list of games in the store of the channel.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PngFile.h"
#include "ui/Util.h"

namespace zorbel::engine {
class Camera;
}

namespace zorbel::Util {

// The text resource at `path` (e.g. "Config/tips"), cut into lines at every carriage return
// and every line feed, read by String2Map. Empty, with a log line, when there is none.
TextMap GetDicFromText(std::string_view path);

// Writes the picture as PNG, creating the file when missing. Nothing for a missing picture
// or an empty path; a failure is logged.
void SaveTexToPng(const RgbPicture* tex, const std::filesystem::path& pngPath);

// A picture of what the camera sees: the screen drawn at half its pixel width and height
// (each truncated), 8-bit RGB. Nothing for a missing camera or without a window.
std::optional<RgbPicture> GetCamViewTex(const engine::Camera* cam);

// Where MoreGame leads, by the kind of channel this copy came through (the bootstrap sets it).
struct MoreGameLinks {
    enum class Store { Sorvik, GooglePlay, Other };
    Store store = Store::Other;
    std::string sorvik;      // the studio's page on the Sorvik store's site
    std::string googlePlay;  // the studio's developer page on Google Play
    std::string tapTap;      // the studio's developer page on TapTap
};
void SetMoreGameLinks(MoreGameLinks links);
const MoreGameLinks& GetMoreGameLinks();

// Opens the studio's list of games for the channel; an unconfigured link is logged.
void MoreGame();

}  // namespace zorbel::Util
