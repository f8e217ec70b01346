/*
 * Draws the advert that the network currently shows, full screen or as a banner, and takes pointer
 * input while a full-screen one is up. Draw first calls Update, which copies the network's screen,
 * the time and the output size into members; the countdown and the layout are then worked out from
 * those. HandlePointer uses the same layout, so it acts only on a show that Update has already
 * taken. A new showId is what restarts the countdown.
 */
#include "platform/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/Drawing.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextureCache.h"

namespace zorbel {

namespace {

// The first UTF-8 character of a text (for the drawn placeholder icon).
std::string FirstCharacter(const std::string& s) {
    if (s.empty()) return "?";
    const auto lead = static_cast<unsigned char>(s[0]);
    // The lead byte tells the length: 0x41 gives 1, 0xC3 gives 2, 0xE4 gives 3. The min below
    // keeps a text cut short within its own size.
    const size_t len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return s.substr(0, std::min(len, s.size()));
}

// A colour that drifts slowly around the colour wheel, for the advert's backdrop.
SDL_Color Drift(double t, float offset, Uint8 alpha) {
    const double a = t * 0.6 + offset;
    // Each channel swings between 50 and 190, so the cast to Uint8 cannot overflow. The phases
    // passed below are a third of a turn apart, which keeps the three channels out of step.
    auto channel = [&](double phase) { return static_cast<Uint8>(120 + 70 * std::sin(a + phase)); };
    return {channel(0), channel(2.094), channel(4.188), alpha};
}

void DrawIcon(SDL_Renderer* r, TextRenderer& text, TextureCache& textures, const HouseAdvert& house,
              const SDL_FRect& box) {
    if (!house.iconFile.empty()) {
        SDL_Texture* tex =
            textures.Get(house.iconFile, static_cast<int>(box.w), static_cast<int>(box.h));
        // A picture the cache has no real texture for falls through to the drawn tile with the
        // name's first character.
        if (!textures.IsPlaceholder(tex)) {
            Drawing::Image(r, tex, box, {255, 255, 255, 255});
            return;
        }
    }
    Drawing::FillRoundedRect(r, box, box.w / 5, {250, 204, 82, 255});
    const TextBlock initial =
        TextBlock::Plain(FirstCharacter(house.name), static_cast<int>(box.h * 0.55f),
                         {90, 60, 20, 255}, 0, TextAlign::Center);
    text.Draw(initial, box, TextVerticalAlign::Middle);
}

// `words` centred at the largest whole size from `largest` down to `least` pixels at which it
// fits `box` (wrapped to its width when `wrap`, else on one line); at `least` when none does.
TextBlock Fitted(TextRenderer& text, const std::string& words, float largest, float least,
                 const SDL_FRect& box, bool wrap, SDL_Color color) {
    // Both bounds are at least 1 and bottom never exceeds top, so the loop runs at least once and
    // the block is always filled. A largest of 86.4 and a least of 48.6 try 86 down to 48.
    const int top = std::max(1, static_cast<int>(largest));
    const int bottom = std::clamp(static_cast<int>(least), 1, top);
    TextBlock block;
    for (int size = top; size >= bottom; --size) {
        block = TextBlock::Plain(words, size, color, wrap ? static_cast<int>(box.w) : 0,
                                 TextAlign::Center);
        const TextLayout& layout = text.LayoutOf(block);
        // Half a pixel of slack lets a text that misses the box only by rounding keep the larger
        // size.
        if (layout.width <= box.w + 0.5f && layout.height <= box.h + 0.5f) break;
    }
    return block;
}

// `format` with every "{0}" replaced by the seconds.
std::string FillSeconds(std::string format, int seconds) {
    const std::string value = std::to_string(seconds);
    // The search goes on behind the inserted number, so replaced text is not scanned again; 3 is
    // the length of "{0}".
    for (size_t at = format.find("{0}"); at != std::string::npos;
         at = format.find("{0}", at + value.size())) {
        format.replace(at, 3, value);
    }
    return format;
}

}  // namespace

bool AdOverlay::IsShowing() const {
    // Asks the network rather than screen_, so it is already true before the first Update has
    // taken the show.
    return network_.FullScreen().has_value();
}

void AdOverlay::Update(double now, int width, int height) {
    now_ = now;
    width_ = width;
    height_ = height;
    screen_ = network_.FullScreen();
    // Only a changed showId sets the start time; the same show seen on later frames keeps its
    // countdown running. `now` has to be in seconds, since it is compared with watchSeconds.
    if (screen_ && screen_->showId != showId_) {
        showId_ = screen_->showId;
        start_ = now;
    }
}

double AdOverlay::Elapsed() const {
    if (!screen_ || screen_->showId != showId_) return 0;
    // A clock that steps back gives 0, not a negative time.
    return std::max(0.0, now_ - start_);
}

int AdOverlay::SecondsLeft() const {
    if (!screen_) return 0;
    const double left = screen_->watchSeconds - Elapsed();
    // Rounded up, so 4.2 seconds left reads as 5. The tiny subtraction keeps a rounding error just
    // above 3 from reading as 4.
    return left <= 0 ? 0 : static_cast<int>(std::ceil(left - 1e-9));
}

bool AdOverlay::WatchedToEnd() const {
    // With watchSeconds at 0 this holds from the first frame on.
    return screen_ && Elapsed() >= screen_->watchSeconds;
}

std::string AdOverlay::StatusText() const {
    if (!screen_) return {};
    const AdScreenTexts& says = network_.ScreenTexts();
    const int left = SecondsLeft();
    const bool rewarded = screen_->format == AdFormat::Rewarded;
    // A rewarded advert puts the seconds into the network's sentence; other formats show the bare
    // number, and nothing once it has run out. Draw leaves the status box out for an empty text.
    if (left > 0) return rewarded ? FillSeconds(says.rewardIn, left) : std::to_string(left);
    return rewarded ? says.rewarded : "";
}

SDL_FRect AdOverlay::CloseButton() const {
    // A ninth of the shorter side, but at least 32 pixels. At 1920 x 1080 that is 120, with a
    // margin of 40, so the button's left edge is at 1760.
    const float size = std::max(32.0f, std::min(width_, height_) / 9.0f);
    const float margin = size / 3;
    return {width_ - margin - size, margin, size, size};
}

float AdOverlay::Unit() const {
    // The base length for the layout's gaps and text sizes: 54 pixels at 1920 x 1080, and the same
    // when the screen is turned upright.
    return std::min(width_, height_) / 20.0f;
}

SDL_FRect AdOverlay::Card() const {
    return {width_ * 0.08f, height_ * 0.18f, width_ * 0.84f, height_ * 0.62f};
}

SDL_FRect AdOverlay::ActionButton() const {
    // The button at rest, without the pulse Draw gives it, so the area that takes a press does not
    // move.
    return Parts().action;
}

AdOverlay::CardParts AdOverlay::Parts() const {
    const SDL_FRect card = Card();
    const float unit = Unit();
    CardParts p;
    const float ch = unit * 2.2f;
    // The countdown's bar runs along the card's foot; the call to action stands above it.
    const float actionBottom = card.y + card.h - unit * 1.9f;
    const float nameH = unit * 2;
    const float pitchH = unit * 2.8f;  // two lines of the pitch
    // Wide cards get the icon on the left and the texts on the right; others stack everything. At
    // 1920 x 1080 the card is about 1613 x 670, a ratio of 2.4, so it is split; at 1080 x 1920 it
    // is about 907 x 1190 and is stacked.
    if (card.w > 1.6f * card.h) {
        const float column = card.w / 2;
        const float right = card.x + column;
        const float s = std::min(card.h * 0.6f, column - 2 * unit);
        p.icon = {card.x + (column - s) / 2, card.y + (card.h - s) / 2 - unit * 0.4f, s, s};
        p.action = {right + column * 0.15f, actionBottom - ch, column * 0.7f, ch};
        p.name = {right, card.y + unit * 0.8f, column - unit, nameH};
        // The pitch gets what is left between the name and the button; its height stops at 0 when
        // they meet.
        const float pitchTop = p.name.y + nameH + unit * 0.2f;
        p.pitch = {right + unit * 0.5f, pitchTop, column - 2 * unit,
                   std::max(0.0f, p.action.y - unit * 0.5f - pitchTop)};
        return p;
    }
    const float cw = card.w * 0.5f;
    p.action = {card.x + (card.w - cw) / 2, actionBottom - ch, cw, ch};
    const float iconTop = card.y + card.h * 0.08f;
    // The height left for the icon once the name, two lines of pitch and the gaps down to the
    // button are set aside. At 1080 x 1920 about 501 pixels remain, so the limit of 42% of the
    // card's shorter side, 381, decides; on a low card the room decides and the icon shrinks, down
    // to 0.
    const float room = p.action.y - unit - pitchH - unit * 0.3f - nameH - unit * 0.8f - iconTop;
    const float s = std::max(0.0f, std::min(std::min(card.w, card.h) * 0.42f, room));
    p.icon = {card.x + (card.w - s) / 2, iconTop, s, s};
    p.name = {card.x + unit / 2, p.icon.y + s + unit * 0.8f, card.w - unit, nameH};
    const float pitchTop = p.name.y + nameH + unit * 0.3f;
    p.pitch = {card.x + unit, pitchTop, card.w - 2 * unit,
               std::max(0.0f, p.action.y - unit - pitchTop)};
    return p;
}

bool AdOverlay::HandlePointer(float x, float y, bool pressed) {
    // Asked afresh because screen_ is only as new as the last Update. While a show is up every
    // pointer event is reported as taken, so moves and releases do not reach what lies below.
    const auto shown = network_.FullScreen();
    if (!shown) return false;
    if (!screen_ || screen_->showId != shown->showId) {
        // Not laid out yet: the countdown has not started, the button is not there.
        return true;
    }
    const SDL_FRect b = CloseButton();
    auto inside = [x, y](const SDL_FRect& r) {
        return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
    };
    if (pressed && inside(b)) {
        // WatchedToEnd reads screen_, so it has to be worked out before the reset. With screen_
        // empty, another press before the next Update is swallowed instead of closing a second
        // time.
        network_.CloseFullScreen(WatchedToEnd());
        screen_.reset();
    } else if (pressed && inside(ActionButton())) {
        // screen_ stays set, so the countdown is not restarted by following the advert.
        network_.ActOnFullScreen();
    }
    return true;
}

void AdOverlay::Draw(SDL_Renderer* r, TextRenderer& text, TextureCache& textures, double now) {
    if (!r) return;
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    // Must come before anything that reads screen_ or the layout. The size is in renderer output
    // pixels, so HandlePointer needs its coordinates in the same pixels.
    Update(now, w, h);
    // A banner is drawn only when no full-screen advert is up.
    if (!screen_) {
        if (const auto banner = network_.Banner()) DrawBanner(r, text, textures, *banner);
        return;
    }
    const double t = Elapsed();
    const float unit = Unit();
    const AdScreenTexts& says = network_.ScreenTexts();

    // Backdrop: the game dimmed, then a slowly drifting card.
    Drawing::FillRect(r, {0, 0, float(w), float(h)}, {12, 16, 24, 235});
    const SDL_FRect card = Card();
    Drawing::FillRoundedRect(r, card, unit, Drift(t, 0, 255));
    const SDL_FRect inner{card.x + unit / 2, card.y + unit / 2, card.w - unit, card.h - unit};
    // The phase offset gives the inner card another colour than the one behind it, which shows as
    // a rim half a unit wide.
    Drawing::FillRoundedRect(r, inner, unit * 0.8f, Drift(t, 1.2f, 255));

    // The icon bobs and breathes gently.
    const CardParts parts = Parts();
    const float bob = static_cast<float>(std::sin(t * 2.4)) * unit * 0.4f;
    const float breathe = 1.0f + 0.04f * static_cast<float>(std::sin(t * 1.7));
    // The size changes by 4% either way and is centred again below, so the icon grows about its
    // middle; the bob then moves it by up to 0.4 units.
    const float s = parts.icon.w * breathe;
    const SDL_FRect icon{parts.icon.x + (parts.icon.w - s) / 2,
                         parts.icon.y + (parts.icon.h - s) / 2 + bob, s, s};
    DrawIcon(r, text, textures, screen_->house, icon);

    // The name on one line and the pitch in its room, each at the largest size (down to a
    // readable least) at which it fits whole.
    text.Draw(Fitted(text, screen_->house.name, unit * 1.6f, unit * 0.9f, parts.name, false,
                     {255, 255, 255, 255}),
              parts.name, TextVerticalAlign::Middle);
    text.Draw(Fitted(text, screen_->house.pitch, unit * 0.9f, unit * 0.6f, parts.pitch, true,
                     {245, 245, 245, 255}),
              parts.pitch, TextVerticalAlign::Top);
    const SDL_FRect rest = parts.action;

    // A call to action that pulses softly; a press opens the title's store page.
    const float pulse = 1.0f + 0.05f * static_cast<float>(std::sin(t * 3.1));
    // Up to 5% larger or smaller about the resting centre.
    const float cw = rest.w * pulse;
    const float ch = rest.h * pulse;
    const SDL_FRect action{rest.x + (rest.w - cw) / 2, rest.y + (rest.h - ch) / 2, cw, ch};
    Drawing::FillRoundedRect(r, action, ch / 2, {255, 214, 90, 255});
    text.Draw(Fitted(text, says.action, unit * 1.0f, unit * 0.6f,
                     {action.x + unit / 2, action.y, action.w - unit, action.h}, false,
                     {110, 60, 10, 255}),
              action, TextVerticalAlign::Middle);

    // Label, countdown and close button along the top.
    const int small = static_cast<int>(std::max(12.0f, unit * 0.8f));
    text.Draw(TextBlock::Plain(says.label, small, {200, 200, 200, 255}),
              {unit, unit, unit * 6, unit * 1.5f}, TextVerticalAlign::Middle);
    const SDL_FRect close = CloseButton();
    const std::string status = StatusText();
    if (!status.empty()) {
        // The box ends half a unit left of the close button: 9 units back, 8.5 wide.
        const SDL_FRect statusBox{close.x - unit * 9, close.y, unit * 8.5f, close.h};
        Drawing::FillRoundedRect(r, statusBox, statusBox.h / 2, {0, 0, 0, 150});
        text.Draw(TextBlock::Plain(status, small, {255, 255, 255, 255}, 0, TextAlign::Center),
                  statusBox, TextVerticalAlign::Middle);
    }
    Drawing::FillRoundedRect(r, close, close.w / 2, {0, 0, 0, 170});
    // The lines below use the renderer's own draw colour, so it has to be set here.
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    const float pad = close.w * 0.3f;
    // Seven strokes, half a pixel apart from -1.5 to 1.5, thicken each arm of the cross.
    for (float d = -1.5f; d <= 1.5f; d += 0.5f) {
        SDL_RenderDrawLineF(r, close.x + pad + d, close.y + pad, close.x + close.w - pad + d,
                            close.y + close.h - pad);
        SDL_RenderDrawLineF(r, close.x + close.w - pad + d, close.y + pad, close.x + pad + d,
                            close.y + close.h - pad);
    }

    // A progress bar of the countdown along the bottom of the card.
    if (screen_->watchSeconds > 0) {
        // 6 of 15 seconds fill 0.4 of the track; the min keeps the bar full while the advert stays
        // open afterwards.
        const float done = static_cast<float>(std::min(1.0, t / screen_->watchSeconds));
        // The track's foot is one unit above the card's and its top 1.4 units, half a unit below
        // the action button.
        const SDL_FRect track{card.x + unit, card.y + card.h - unit * 1.4f, card.w - 2 * unit,
                              unit * 0.4f};
        Drawing::FillRoundedRect(r, track, track.h / 2, {0, 0, 0, 90});
        Drawing::FillRoundedRect(r, {track.x, track.y, track.w * done, track.h}, track.h / 2,
                                 {255, 255, 255, 230});
    }
}

void AdOverlay::DrawBanner(SDL_Renderer* r, TextRenderer& text, TextureCache& textures,
                           const LocalAdNetwork::Screen& banner) {
    // Relies on the size Update has just stored. At a height of 1080 the strip is about 77 pixels;
    // the floor of 40 holds on screens lower than 560.
    const float bh = std::max(40.0f, height_ / 14.0f);
    // Every position other than Top is drawn at the bottom.
    const float y = banner.position == AdPosition::Top ? 0 : height_ - bh;
    Drawing::FillRect(r, {0, y, float(width_), bh}, {30, 36, 48, 230});
    const float pad = bh * 0.12f;
    DrawIcon(r, text, textures, banner.house, {pad, y + pad, bh - 2 * pad, bh - 2 * pad});
    // Name and pitch share one unwrapped line, starting right of the square icon.
    text.Draw(TextBlock::Plain(banner.house.name + "  " + banner.house.pitch,
                               static_cast<int>(bh * 0.38f), {255, 255, 255, 255}),
              {bh + pad, y, width_ - bh - 2 * pad, bh}, TextVerticalAlign::Middle);
}

}  // namespace zorbel
