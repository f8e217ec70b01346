/*
 * Turns resource paths into prefab templates, picture and clip descriptors, or text. File loads go
 * through FindFile, which checks the path and walks the search roots, whereas LoadPrefab runs a
 * builder that must have been registered beforehand. Prefab templates and pictures are remembered
 * by path, the pictures until the roots change; clips and texts are looked up again on every call.
 * Picture sizes are parsed from the head of the file, without decoding pixels.
 */
#include "platform/engine/Resources.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/Log.h"
#include "platform/ProgramFolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"

namespace zorbel::engine {

namespace {
// Order matters, since FindFile takes the first match: a generated asset hides a source asset of
// the same path. An installed data folder replaces both build folders instead of joining them.
std::vector<std::filesystem::path> DefaultRoots() {
    std::vector<std::filesystem::path> roots;
    // An installed game keeps the generated assets with the others.
    if (const auto installed = InstalledFolder(InstalledLayout::Data); !installed.empty()) {
        roots.push_back(installed / "assets");
        return roots;
    }
#ifdef ZORBEL_GENERATED_ASSET_DIR
    roots.emplace_back(ZORBEL_GENERATED_ASSET_DIR);
#endif
#ifdef ZORBEL_ASSET_DIR
    roots.emplace_back(ZORBEL_ASSET_DIR);
#endif
    return roots;
}

// "UI/Panel/MessageBoxUI" gives "MessageBoxUI"; a path without a slash is returned whole.
std::string LastSegment(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// First number of an attribute value such as "120", "120.5px"; nullopt for "50%".
std::optional<float> Number(std::string_view text) {
    std::string s(text);
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    // end still at the start means that no digits were read. A percentage depends on the size of
    // the surrounding page, so it counts as no number.
    if (end == s.c_str() || (end && *end == '%')) return std::nullopt;
    return v;
}

// Finds name="value" or name='value' inside a tag and returns a view into the tag, valid only as
// long as the tag's text. With name "width", the text ` stroke-width="2" width="64"` first matches
// after a '-', which is no boundary, so the search moves on and returns 64.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        const bool boundary = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' ||
                              tag[at - 1] == '\t' || tag[at - 1] == '\r';
        size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (boundary && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && tag[p] == ' ') ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                const char quote = tag[p];
                const size_t close = tag.find(quote, p + 1);
                if (close != std::string_view::npos) return tag.substr(p + 1, close - p - 1);
            }
        }
        at += name.size();
    }
    return std::nullopt;
}
}  // namespace

Resources::Resources(World& world) : world_(world), roots_(DefaultRoots()) {}

void Resources::SetSearchRoots(std::vector<std::filesystem::path> roots) {
    roots_ = std::move(roots);
    // Cached pictures hold file paths found under the old roots, so they must be looked up again.
    pictures_.clear();
}

bool Resources::CheckPath(std::string_view path) const {
    // Keeps lookups relative to the roots and '/' the only separator. Two dots in a row are
    // refused anywhere, even inside a name such as "a..b".
    if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos ||
        path.find('\\') != std::string_view::npos) {
        LogError("resource path '" + std::string(path) + "' is not a valid resource path");
        return false;
    }
    return true;
}

void Resources::RegisterPrefab(std::string path, PrefabBuilder builder) {
    if (!CheckPath(path)) return;
    if (!builder) {
        LogError("prefab '" + path + "' registered without a builder; ignored");
        return;
    }
    // Forgets the template built by an earlier builder, so the next LoadPrefab runs the new one.
    // This must precede the next line, which moves path away.
    templates_.erase(path);
    prefabs_[std::move(path)] = std::move(builder);
}

bool Resources::HasPrefab(std::string_view path) const {
    return prefabs_.count(path) > 0;
}

GameObject* Resources::LoadPrefab(std::string_view path) {
    if (!CheckPath(path)) return nullptr;
    auto built = templates_.find(path);
    // The Ref reads null once the template object has been deleted; the builder then runs again
    // and the entry is overwritten below.
    if (built != templates_.end() && built->second) return built->second.Get();
    auto it = prefabs_.find(path);
    if (it == prefabs_.end()) return nullptr;
    GameObject* root = world_.assets_->CreateUIObject(LastSegment(path));
    it->second(*root);
    templates_[std::string(path)] = Ref<GameObject>(root);
    return root;
}

std::optional<std::filesystem::path> Resources::FindFile(
    std::string_view path, std::initializer_list<std::string_view> extensions) const {
    if (!CheckPath(path)) return std::nullopt;
    std::error_code ec;
    // Roots are the outer loop, so an .svg in the first root wins over a .png in the second; the
    // extension order decides only within one root.
    for (const auto& root : roots_) {
        for (std::string_view ext : extensions) {
            std::filesystem::path candidate = root / (std::string(path) + std::string(ext));
            // The overload taking an error code does not throw: a candidate that cannot be
            // examined counts as not found.
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<Picture> Resources::LoadPicture(std::string_view path) {
    // Only pictures that were found are cached, so a missing one is searched for again on each
    // call.
    if (auto it = pictures_.find(path); it != pictures_.end()) return it->second;
    auto file = FindFile(path, {".png", ".svg"});
    if (!file) return std::nullopt;
    Picture picture{std::string(path), *file, {}};
    if (auto size = ReadPictureSize(*file)) {
        picture.nativeSize = *size;
    } else {
        // The picture is still returned and cached with size (0, 0), so this is logged once per
        // path until the roots change.
        LogError("picture '" + std::string(path) + "': size unreadable in " + file->string());
    }
    pictures_.emplace(std::string(path), picture);
    return picture;
}

std::optional<AudioClip> Resources::LoadAudioClip(std::string_view path) {
    auto file = FindFile(path, {".wav", ".ogg"});
    if (!file) return std::nullopt;
    return AudioClip{std::string(path), *file};
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = FindFile(path, {".txt"});
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        LogError("text '" + std::string(path) + "' cannot be read from " + file->string());
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Drops the three-byte UTF-8 byte order mark, which would otherwise become part of the first
    // line.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
}

std::optional<Vector2> Resources::ReadPictureSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head(65536, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Cuts the buffer to the bytes really read; a file shorter than 65536 bytes would otherwise
    // end in zero bytes.
    head.resize(static_cast<size_t>(in.gcount()));
    return PictureSizeFromBytes(head);
}

std::optional<Vector2> Resources::PictureSizeFromBytes(std::string_view head) {
    // A picture size must be something a picture can be drawn at.
    auto size = [](float w, float h) -> std::optional<Vector2> {
        // Written as a negated test so that NaN, which compares false with everything, is rejected
        // too.
        if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h))) return std::nullopt;
        return Vector2{w, h};
    };
    static const char kPng[] = "\x89PNG\r\n\x1a\n";
    // A PNG opens with an 8-byte signature, a 4-byte chunk length and the type "IHDR" at offset
    // 12; width and height follow at 16 and 20, hence the minimum of 24 bytes.
    if (head.size() >= 24 && head.compare(0, 8, kPng, 8) == 0 && head.compare(12, 4, "IHDR") == 0) {
        // Reads a big-endian 32-bit number: bytes 00 00 01 40 give 256 + 64 = 320. The casts to
        // unsigned char stop bytes from 0x80 up being sign-extended where char is signed.
        auto be32 = [&](size_t at) {
            return (static_cast<uint32_t>(static_cast<unsigned char>(head[at])) << 24) |
                   (static_cast<uint32_t>(static_cast<unsigned char>(head[at + 1])) << 16) |
                   (static_cast<uint32_t>(static_cast<unsigned char>(head[at + 2])) << 8) |
                   static_cast<uint32_t>(static_cast<unsigned char>(head[at + 3]));
        };
        return size(static_cast<float>(be32(16)), static_cast<float>(be32(20)));
    }
    const size_t open = head.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    const size_t close = head.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    // The attributes only: the text after the four characters of "<svg" up to the closing '>'.
    const std::string_view tag(head.data() + open + 4, close - open - 4);
    auto w = Attribute(tag, "width");
    auto h = Attribute(tag, "height");
    if (w && h) {
        auto wn = Number(*w), hn = Number(*h);
        // Both sides must be usable, otherwise the viewBox decides: width="100%" with viewBox="0 0
        // 64 32" gives 64 by 32.
        if (wn && hn && size(*wn, *hn)) return size(*wn, *hn);
    }
    if (auto box = Attribute(tag, "viewBox")) {
        std::istringstream parts{std::string(*box)};
        float x = 0, y = 0, bw = 0, bh = 0;
        std::string token;
        std::vector<float> values;
        // Numbers may be separated by spaces, commas or both. "0,0,64,32" arrives as one token,
        // and turning its commas into spaces lets the inner stream read four values.
        while (parts >> token) {
            for (char& c : token) {
                if (c == ',') c = ' ';
            }
            std::istringstream sub(token);
            float v;
            while (sub >> v) values.push_back(v);
        }
        if (values.size() == 4) {
            x = values[0];
            y = values[1];
            bw = values[2];
            bh = values[3];
            (void)x;
            (void)y;
            if (size(bw, bh)) return size(bw, bh);
        }
    }
    return std::nullopt;
}

}  // namespace zorbel::engine
