#pragma once
// The economy's one door to texts and sounds. Every language text and every sound
// of this layer goes through these functions, so that pointing them at the language
// and sound services changes nothing else.
//
// Until those services are wired in, Text(key) is the key itself and FormatText
// writes "key:arg0,arg1" (so the arguments stay visible); sounds are not played.
#include <string>
#include <string_view>
#include <vector>

namespace zorbel::EconomyServices {

std::string Text(std::string_view key);
std::string FormatText(std::string_view key, const std::vector<std::string>& args);

// A number as a format argument: shortest decimal form ("2", "0.5", "3").
std::string NumberText(double value);

// A sound effect by name, not looping, volume 1.
void PlaySound(std::string_view name);
void PlayMusic(std::string_view name, bool loop, float volume);

}  // namespace zorbel::EconomyServices
