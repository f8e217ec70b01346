#pragma once
// Resource loader by path. A resource path has no extension and uses '/', e.g.
// "UI/Panel/MessageBoxUI", "Sound/Button", "Language/English".
//
// - Prefabs are builder functions registered under their path. The first load runs
//   the builder once into a hidden template (never awake, never updated); copies are
//   made with World::Instantiate / World::InstantiatePrefab.
// - Files are looked up under the search roots in order (by default the build's
//   generated asset folder, then the source assets folder): pictures as .png or .svg,
//   audio clips as .wav or .ogg, texts as .txt.
// - Pictures and clips come back as descriptors; the window layer loads pixels and
//   samples itself.
// A missing resource is reported to the caller as null / an empty optional, without a
// log line: the caller decides what the player sees. Malformed paths are logged.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace zorbel::engine {

class GameObject;
class World;

struct Picture {
    std::string path;            // resource path, e.g. "UI/Art/coin"
    std::filesystem::path file;  // the file found
    Vector2 nativeSize;          // pixels; (0, 0) when the file's size is unreadable
    bool operator==(const Picture& o) const { return path == o.path && file == o.file; }
};

struct AudioClip {
    std::string path;
    std::filesystem::path file;
    bool operator==(const AudioClip& o) const { return path == o.path && file == o.file; }
};

// Fills the prefab's root (which already has a RectTransform and the prefab's name).
using PrefabBuilder = std::function<void(GameObject& root)>;

class Resources {
public:
    // Width and height of a PNG (from its header) or an SVG (width / height or viewBox),
    // from the first bytes of its file; both finite and above 0, or nothing.
    static std::optional<Vector2> PictureSizeFromBytes(std::string_view head);
    explicit Resources(World& world);

    void SetSearchRoots(std::vector<std::filesystem::path> roots);
    const std::vector<std::filesystem::path>& searchRoots() const { return roots_; }

    // A later registration under the same path replaces the earlier one.
    void RegisterPrefab(std::string path, PrefabBuilder builder);
    bool HasPrefab(std::string_view path) const;
    // The prefab's template object, built on first use; null when none is registered.
    GameObject* LoadPrefab(std::string_view path);

    std::optional<Picture> LoadPicture(std::string_view path);
    std::optional<AudioClip> LoadAudioClip(std::string_view path);
    std::optional<std::string> LoadText(std::string_view path);

    // The first file `path` + one of `extensions` (".png") under the roots.
    std::optional<std::filesystem::path> FindFile(
        std::string_view path, std::initializer_list<std::string_view> extensions) const;

    static std::optional<Vector2> ReadPictureSize(const std::filesystem::path& file);

private:
    bool CheckPath(std::string_view path) const;

    World& world_;
    std::vector<std::filesystem::path> roots_;
    std::map<std::string, PrefabBuilder, std::less<>> prefabs_;
    std::map<std::string, Ref<GameObject>, std::less<>> templates_;
    std::map<std::string, Picture, std::less<>> pictures_;
};

}  // namespace zorbel::engine
