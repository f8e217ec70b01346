#include "ui/UConst.h"

#include <charconv>

#include "platform/Log.h"

namespace zorbel::UConst {
namespace {

// Called for every key of every farm and line, several times a second: one pass,
// no temporaries (every key of the game fits the short-string buffer).
std::string Fill(std::string_view templ, const int* args, int argCount) {
    std::string key;  // no reserve: it would leave the short-string buffer
    size_t i = 0;
    while (i < templ.size()) {
        const size_t open = templ.find('{', i);
        if (open == std::string_view::npos) {
            key.append(templ.substr(i));
            break;
        }
        key.append(templ.substr(i, open - i));
        const bool isPlace = open + 2 < templ.size() && templ[open + 2] == '}' &&
                             templ[open + 1] >= '0' && templ[open + 1] <= '9';
        if (!isPlace) {
            key.push_back('{');
            i = open + 1;
            continue;
        }
        const int place = templ[open + 1] - '0';
        if (place < argCount) {
            char digits[12];
            const auto end = std::to_chars(digits, digits + sizeof digits, args[place]).ptr;
            key.append(digits, end);
        } else {
            LogError("key template '" + std::string(templ) + "' has place {" +
                     std::to_string(place) + "} but only " + std::to_string(argCount) +
                     " argument(s) were given");
            key.append(templ.substr(open, 3));
        }
        i = open + 3;
    }
    return key;
}

}  // namespace

std::string Key(std::string_view templ, int a) {
    const int args[] = {a};
    return Fill(templ, args, 1);
}

std::string Key(std::string_view templ, int a, int b) {
    const int args[] = {a, b};
    return Fill(templ, args, 2);
}

}  // namespace zorbel::UConst
