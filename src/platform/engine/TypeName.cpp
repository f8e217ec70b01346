/*
 * Turns a type's name into a short readable one by demangling it and cutting the qualifiers in
 * front.
 */
#include "platform/engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zorbel::engine {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespace qualifiers outside template arguments.
    std::string out;
    // Counts open template brackets, so "zorbel::Box<zorbel::Item>" sets segmentStart to 8 once
    // and gives "Box<zorbel::Item>".
    int depth = 0;
    size_t segmentStart = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            segmentStart = i + 2;
            ++i;
        }
    }
    out = full.substr(segmentStart);
    return out;
}

}  // namespace zorbel::engine
