/*
 * Parses JSON text into a tree once and answers each lookup by walking that tree again. Load
 * passes the file's text to Parse, which gives out a Config only when the root is an object. The
 * typed getters share Find for the walk: an absent value yields the default silently, while one of
 * the wrong kind is logged through WrongType first.
 */
#include "platform/Config.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/ProgramFolder.h"

namespace zorbel {

std::optional<Config> Config::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "config file '" + file.string() + "' cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file leaves the stream text empty, so Parse reports it as invalid JSON.
    text << in.rdbuf();
    return Parse(text.str(), file.string(), error);
}

std::optional<Config> Config::Parse(std::string_view text, const std::string& source,
                                    std::string& error) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // what() reads "[json.exception.parse_error.101] parse error at line 3, ...".
        std::string why = e.what();
        if (const size_t at = why.find("parse error "); at != std::string::npos) {
            why = why.substr(at + 12);
        }
        error = "config file '" + source + "' is not valid JSON: " + why;
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "config file '" + source + "' must hold a JSON object at its top level";
        return std::nullopt;
    }
    Config config(std::move(root));
    // The constructor takes only the tree; the name is kept for WrongType's log lines.
    config.source_ = source;
    return config;
}

std::filesystem::path Config::DefaultFile() {
    if (const auto installed = InstalledFolder(InstalledLayout::Data); !installed.empty()) {
        return installed / "config" / "zorbel.json";
    }
    return std::filesystem::path(ZORBEL_CONFIG_DIR) / "zorbel.json";
}

// Takes one key per pass: "ads.rewardQueue" looks up "ads", then start becomes 4 and "rewardQueue"
// is returned. The pointer refers into root_, so it must not outlive this Config. A key that
// itself contains a dot cannot be reached.
const nlohmann::json* Config::Find(std::string_view path) const {
    const nlohmann::json* node = &root_;
    size_t start = 0;
    while (true) {
        const size_t dot = path.find('.', start);
        const std::string key(
            path.substr(start, dot == std::string_view::npos ? path.npos : dot - start));
        // Lists cannot be indexed by path: a list or plain value with keys still to follow ends
        // the search.
        if (!node->is_object()) return nullptr;
        const auto it = node->find(key);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string_view::npos) return node;
        start = dot + 1;
    }
}

// True for a JSON null or a value of an unexpected kind too, so a getter may still fall back to
// its default.
bool Config::Has(std::string_view path) const {
    return Find(path) != nullptr;
}

void Config::WrongType(std::string_view path, const char* wanted) const {
    LogError("config" + (source_.empty() ? std::string() : " '" + source_ + "'") + ": '" +
             std::string(path) + "' is not " + wanted + "; using the default");
}

std::string Config::GetString(std::string_view path, std::string_view defaultValue) const {
    const nlohmann::json* v = Find(path);
    if (!v) return std::string(defaultValue);
    if (!v->is_string()) {
        WrongType(path, "a text");
        return std::string(defaultValue);
    }
    return v->get<std::string>();
}

bool Config::GetBool(std::string_view path, bool defaultValue) const {
    const nlohmann::json* v = Find(path);
    if (!v) return defaultValue;
    if (!v->is_boolean()) {
        WrongType(path, "true or false");
        return defaultValue;
    }
    return v->get<bool>();
}

int64_t Config::GetInt(std::string_view path, int64_t defaultValue) const {
    const nlohmann::json* v = Find(path);
    if (!v) return defaultValue;
    // Unsigned values beyond the signed range would come back as some other number.
    if (!v->is_number_integer() ||
        (v->is_number_unsigned() && v->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))) {
        // The parser stores 3.0 as floating point, so it is refused here, as is
        // 9223372036854775808, one past INT64_MAX.
        WrongType(path, "a whole number");
        return defaultValue;
    }
    return v->get<int64_t>();
}

double Config::GetDouble(std::string_view path, double defaultValue) const {
    const nlohmann::json* v = Find(path);
    if (!v) return defaultValue;
    // Whole numbers pass as well, so 3 reads as 3.0.
    if (!v->is_number()) {
        WrongType(path, "a number");
        return defaultValue;
    }
    return v->get<double>();
}

}  // namespace zorbel
