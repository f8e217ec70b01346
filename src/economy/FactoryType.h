#pragma once
// The three farms, in their fixed order. The value is part of many saved-state keys.
#include <cstdint>
#include <string_view>

namespace zorbel {

enum class FactoryType : int32_t { Chicken = 0, Duck = 1, Goose = 2, None = 3 };

inline constexpr int kFactoryTypeCount = 3;

inline constexpr int ToInt(FactoryType t) {
    return static_cast<int>(t);
}

// "Chicken", "Duck", "Goose", "None": the member names, used to build language keys.
inline constexpr std::string_view FactoryTypeName(FactoryType t) {
    switch (t) {
        case FactoryType::Chicken:
            return "Chicken";
        case FactoryType::Duck:
            return "Duck";
        case FactoryType::Goose:
            return "Goose";
        default:
            return "None";
    }
}

}  // namespace zorbel
