#pragma once
// The game's sound clips, each named after the resource it becomes under "Sound/".
#include <string_view>

#include "Synth.h"

namespace zorbel::soundgen {

Buffer MakeButton();
Buffer MakeButton2();
Buffer MakeUpdrage();
Buffer MakeUseMoney();
Buffer MakeGetMoney();
Buffer MakeSpeedUp();
Buffer MakeError();
Buffer MakeBgm();

struct Clip {
    std::string_view name;
    Buffer (*make)();
};

inline constexpr Clip kClips[] = {
    {"Button", MakeButton},     {"Button2", MakeButton2},   {"Updrage", MakeUpdrage},
    {"UseMoney", MakeUseMoney}, {"GetMoney", MakeGetMoney}, {"Bgm", MakeBgm},
    {"SpeedUp", MakeSpeedUp},   {"Error", MakeError},
};

}  // namespace zorbel::soundgen
