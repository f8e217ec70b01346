#pragma once
// The build configuration (config/zorbel.json): channel, title, version, flags, adverts,
// links. Values are read by dotted path ("ads.rewardQueue"); a missing value or one of the
// wrong type gives the caller's default.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

class Config {
public:
    Config() = default;  // empty: every getter gives its default
    explicit Config(nlohmann::json root) : root_(std::move(root)) {}

    // Reads and parses the file; its top level must be an object. On failure returns nothing
    // and sets `error` to one line naming the file and the problem.
    static std::optional<Config> Load(const std::filesystem::path& file, std::string& error);
    // Parses configuration text; `source` names it in the error line (the file's name).
    static std::optional<Config> Parse(std::string_view text, const std::string& source,
                                       std::string& error);
    // The configuration shipped with the build.
    static std::filesystem::path DefaultFile();

    std::string GetString(std::string_view path, std::string_view defaultValue = {}) const;
    bool GetBool(std::string_view path, bool defaultValue = false) const;
    int64_t GetInt(std::string_view path, int64_t defaultValue = 0) const;
    double GetDouble(std::string_view path, double defaultValue = 0.0) const;
    bool Has(std::string_view path) const;
    // The raw value at the path (records, lists), or nullptr.
    const nlohmann::json* Find(std::string_view path) const;

    const nlohmann::json& Root() const { return root_; }

private:
    // Logs once per call that the value at `path` is not of the kind asked for.
    void WrongType(std::string_view path, const char* wanted) const;

    nlohmann::json root_ = nlohmann::json::object();
    std::string source_;
};

}  // namespace zorbel
