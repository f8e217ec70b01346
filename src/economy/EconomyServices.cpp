/*
 * Placeholder text and sound functions: texts are built from their keys, and sounds do nothing.
 */
#include "economy/EconomyServices.h"

#include <cstdio>

namespace zorbel::EconomyServices {

std::string Text(std::string_view key) {
    return std::string(key);
}

std::string FormatText(std::string_view key, const std::vector<std::string>& args) {
    std::string out(key);
    for (size_t i = 0; i < args.size(); ++i) {
        // Arguments "2" and "0.5" give "key:2,0.5"; no arguments leave the bare key.
        out += i == 0 ? ':' : ',';
        out += args[i];
    }
    return out;
}

std::string NumberText(double value) {
    char buf[32];
    // %g keeps six significant digits: 1234567 becomes "1.23457e+06".
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

void PlaySound(std::string_view /*name*/) {}

void PlayMusic(std::string_view /*name*/, bool /*loop*/, float /*volume*/) {}

}  // namespace zorbel::EconomyServices
