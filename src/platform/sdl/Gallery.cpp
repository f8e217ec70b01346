/*
 * Draws one fixed page of sample texts, shapes and fills, and asks the device for a single toast
 * on the first update. Update only adds up the time; Draw derives the animated amounts from it, so
 * the picture depends on the total time and the output size.
 */
#include "platform/sdl/Gallery.h"

#include <cmath>

#include "platform/sdl/Drawing.h"

namespace zorbel {

void Gallery::Update(double frameSeconds) {
    time_ += frameSeconds;
    if (!toasted_) {
        Device().Toast("广告还没准备好");
        toasted_ = true;
    }
}

void Gallery::Draw() {
    SDL_Renderer* r = Video().Renderer();
    Video().Clear({189, 230, 168, 255});
    const SDL_Point size = Video().Size();
    const float w = static_cast<float>(size.x);
    // Vertical positions use this unit too: at width 750 it is 50, and the last text box ends at
    // 16 units, 800 pixels down.
    const float unit = w / 15;  // layout in fifteenths of the width
    const SDL_Color ink{46, 94, 38, 255};
    const SDL_Color white{255, 255, 255, 255};

    Drawing::FillRoundedRect(r, {unit / 2, unit / 2, w - unit, unit * 2}, unit / 2,
                             {255, 250, 235, 230});
    TextBlock title;
    title.runs = {{"1.鸡舍 ", static_cast<int>(unit), std::nullopt},
                  {"L12", static_cast<int>(unit * 0.6f), SDL_Color{200, 60, 40, 255}}};
    title.color = ink;
    title.align = TextAlign::Center;
    Text().Draw(title, {unit / 2, unit / 2, w - unit, unit * 2}, TextVerticalAlign::Middle);

    const TextBlock wrapped = TextBlock::Plain(
        "每天登录可以领取钻石和金币奖励。Collect your coins every day!",
        static_cast<int>(unit * 0.55f), ink, static_cast<int>(w - 2 * unit), TextAlign::Left);
    Text().Draw(wrapped, {unit, unit * 3, w - 2 * unit, unit * 3});

    // Runs from 0 up to 1 every three seconds: at 4.5 s it is 0.5, which fills half the bar and
    // 0.625 of the pie.
    const float amount = static_cast<float>(std::fmod(time_ / 3.0, 1.0));
    const SDL_FRect bar{unit, unit * 7, w - 2 * unit, unit};
    Drawing::FillRoundedRect(r, bar, unit / 2, {90, 120, 80, 255});
    Drawing::HorizontalFill(r, nullptr, Quad::FromRect(bar), {250, 200, 40, 255}, amount);

    const SDL_FRect pie{w / 2 - unit * 2, unit * 9, unit * 4, unit * 4};
    Drawing::Image(r, nullptr, pie, {90, 120, 80, 255});
    Drawing::RadialFill360(r, nullptr, Quad::FromRect(pie), white, 0.25f + amount * 0.75f);

    Text().Draw(
        TextBlock::Plain("Zorbel", static_cast<int>(unit * 1.2f), ink, 0, TextAlign::Center),
        {0, unit * 14, w, unit * 2}, TextVerticalAlign::Middle);
}

}  // namespace zorbel
