#pragma once
// Readable class names: the demangled name without namespaces ("zorbel::UIManager"
// reads "UIManager"). Used in log lines and for objects named after a type.
#include <string>
#include <typeinfo>

namespace zorbel::engine {

std::string ReadableTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return ReadableTypeName(typeid(T));
}

}  // namespace zorbel::engine
