#pragma once
// The intro's pictures: the splash meadow, the logo dropping in with a bounce, twinkling
// sparkles around it, then a fade to white (the boot layer's colour when the clip ends).
#include <SDL.h>

#include <filesystem>
#include <string>

namespace zorbel::introgen {

inline constexpr int kWidth = 360;
inline constexpr int kHeight = 640;
inline constexpr int kFramesPerSecond = 30;
inline constexpr double kSeconds = 3.0;

class IntroFrames {
public:
    // `artDir` holds logo.svg and splash.svg.
    explicit IntroFrames(std::filesystem::path artDir);
    ~IntroFrames();
    IntroFrames(const IntroFrames&) = delete;
    IntroFrames& operator=(const IntroFrames&) = delete;

    bool Ok(std::string& error) const;
    // Draws the picture at `seconds` into the RGBA32 surface of kWidth x kHeight.
    SDL_Surface* Render(double seconds);

private:
    SDL_Texture* Logo(int width);

    std::filesystem::path artDir_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* splash_ = nullptr;
    SDL_Texture* logo_ = nullptr;
    int logoWidth_ = 0;
    std::string error_;
};

}  // namespace zorbel::introgen
