/*
 * Builds a demonstration screen of the engine's UI parts: pictures, fills, rich text, a button, a
 * scrolling list, a grid and a text with clickable phrases. BuildGalleryScene makes the canvas and
 * a board of fixed size, then calls one function per section, each placing itself at fixed
 * coordinates. The order matters in one place: ButtonAndStatus creates the controller that Link
 * needs. At run time both the button and the link end up in GalleryController, which counts
 * presses, writes the count to the store when there is one and reports through the status text.
 */
#include "scenes/GalleryScene.h"

#include <string>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/engine/Engine.h"
#include "scenes/Scenes.h"
#include "ui/StoredValues.h"

namespace zorbel {

using namespace engine;

namespace {

constexpr Color kInk = Color::FromHex(0x2E5E26);
// Panels are opaque: on the software renderer of headless runs every blended pixel counts.
constexpr Color kPanel = Color::FromHex(0xF8F7E0);

// A child placed by its top-left corner (x, y from the parent's top-left, y down).
GameObject* Place(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    GameObject* o = parent->CreateUIChild(name);
    RectTransform* rt = o->rectTransform();
    // With both anchors in one point, sizeDelta is the plain size. The engine's y axis points up,
    // so a y of 350 counted downwards becomes an anchored position of -350.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->anchoredPosition = {x, -y};
    rt->sizeDelta = {w, h};
    return o;
}

// Without a picture the image has no sprite and is a plain rectangle in the given colour.
Image* AddImage(GameObject* o, Color color, const char* picture = nullptr) {
    auto* image = o->AddComponent<Image>();
    image->color = color;
    if (picture) image->SetSprite(picture);
    return image;
}

Text* AddText(GameObject* o, const std::string& s, int size, TextAnchor anchor,
              Color color = kInk) {
    auto* text = o->AddComponent<Text>();
    text->fontSize = size;
    text->alignment = anchor;
    text->color = color;
    // Keeps a label from catching presses meant for the button beneath it. GalleryLink is set up
    // separately in Link and does not pass through here, since its phrases must receive taps.
    text->raycastTarget = false;
    text->SetText(s);
    return text;
}

// A text filling its parent.
Text* Label(GameObject* parent, const std::string& s, int size, Color color = kInk,
            TextAnchor anchor = TextAnchor::MiddleCenter) {
    GameObject* o = parent->CreateUIChild("Label");
    // Anchored to the parent's corners, the label takes its size from the parent, and sizeDelta is
    // only the difference. Zero means an exact fit; ScrollingList later sets a negative width for
    // an inset.
    o->rectTransform()->SetAnchors({0, 0}, {1, 1});
    o->rectTransform()->sizeDelta = {0, 0};
    return AddText(o, s, size, anchor, color);
}

void Pictures(GameObject* board) {
    GameObject* row = Place(board, "Pictures", 20, 125, 710, 210);
    AddImage(row, kPanel);
    struct Item {
        const char* name;
        const char* picture;
        const char* caption;
        Color tint;
        bool grey;
    };
    const Item items[] = {
        {"Png", "UI/Gallery/coin", "PNG", Color::White(), false},
        {"Svg", "UI/Gallery/chick", "SVG", Color::White(), false},
        {"Tinted", "UI/Gallery/egg", "染色 Tint", Color::FromHex(0xFF8FA3), false},
        {"Grey", "UI/Gallery/chick", "灰色 Grey", Color::White(), true},
    };
    for (int i = 0; i < 4; ++i) {
        GameObject* o = Place(row, items[i].name, 20 + i * 175.0f, 10, 150, 150);
        Image* image = AddImage(o, items[i].tint, items[i].picture);
        image->preserveAspect = true;
        if (items[i].grey) image->material = MaterialKind::Grey;
        // The caption is wider than its picture but has the same centre: 5 + 90 and 20 + 75 both
        // give 95 within a column of 175.
        GameObject* caption =
            Place(row, std::string(items[i].name) + "Caption", i * 175.0f + 5, 162, 180, 40);
        AddText(caption, items[i].caption, 26, TextAnchor::MiddleCenter);
    }
}

void Fills(GameObject* board) {
    GameObject* bar = Place(board, "Bar", 20, 350, 710, 50);
    AddImage(bar, Color::FromHex(0x5A7850));
    GameObject* fill = Place(bar, "Fill", 0, 0, 710, 50);
    Image* image = AddImage(fill, Color::FromHex(0xFAC828));
    // The fill is as large as the bar and is cut by its fill amount: 0.6 of 710 shows 426 units.
    // The label below is a fixed string, so it has to be changed along with the amount.
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->SetFillAmount(0.6f);
    Label(bar, "60%", 30, Color::White());

    const float amounts[] = {0.25f, 0.5f, 0.75f};
    const char* names[] = {"Radial25", "Radial50", "Radial75"};
    for (int i = 0; i < 3; ++i) {
        // The dials start at 75, 295 and 515. The last ends at 675, which leaves the same margin
        // of 75 on both sides of the board.
        GameObject* o = Place(board, names[i], 75 + i * 220.0f, 415, 160, 160);
        AddImage(o, Color::White(), "UI/Gallery/dial");
        GameObject* pie = Place(o, "Fill", 0, 0, 160, 160);
        Image* radial = AddImage(pie, Color::White(), "UI/Gallery/sweep");
        radial->type = ImageType::Filled;
        radial->fillMethod = FillMethod::Radial360;
        radial->fillOrigin = 2;  // from the top, clockwise, like a clock
        radial->SetFillAmount(amounts[i]);
        // The cast drops any fraction of a percent. The three amounts are exact in binary, so they
        // give 25, 50 and 75.
        Label(o, std::to_string(static_cast<int>(amounts[i] * 100)) + "%", 34, Color::White());
    }
}

// The lines show sizes mixed within one line, right alignment with a colour of its own, and
// wrapping. The wrapped text is aligned to the top so that further lines grow downwards in its
// box.
void Texts(GameObject* board) {
    GameObject* panel = Place(board, "Texts", 20, 590, 710, 215);
    AddImage(panel, kPanel);
    AddText(Place(panel, "Chinese", 20, 10, 670, 60),
            "1.鸡舍 <size=26>L12</size>  每秒 <size=44>1.50K</size>", 36, TextAnchor::MiddleLeft);
    AddText(Place(panel, "English", 20, 70, 670, 50),
            "Collect <size=40>coins</size> every <size=22>second</size>!", 32,
            TextAnchor::MiddleRight, Color::FromHex(0x7A4A10));
    AddText(Place(panel, "Wrapped", 20, 122, 670, 90),
            "每天登录可以领取钻石和金币奖励。Long texts wrap to the width of their box, "
            "Chinese and English alike.",
            26, TextAnchor::UpperLeft);
}

GalleryController* ButtonAndStatus(GameObject* root, GameObject* board) {
    GameObject* o = Place(board, "PressButton", 20, 820, 300, 90);
    AddImage(o, Color::FromHex(0xF08C00));
    auto* button = o->AddComponent<Button>();
    Label(o, "Press me 按我", 34, Color::White());

    GameObject* status = Place(board, "Status", 340, 820, 390, 90);
    // The controller goes on the root and its Start reads both fields, so they must be filled
    // before it runs. The status begins empty because Start writes the first message.
    auto* controller = root->AddComponent<GalleryController>();
    controller->button = button;
    controller->status = AddText(status, "", 32, TextAnchor::MiddleLeft);
    return controller;
}

void ScrollingList(GameObject* board) {
    GameObject* list = Place(board, "List", 20, 925, 420, 310);
    AddImage(list, Color::FromHex(0x9CC18C));
    list->AddComponent<RectMask2D>();
    auto* scroll = list->AddComponent<ScrollRect>();

    GameObject* content = list->CreateUIChild("Content");
    RectTransform* rt = content->rectTransform();
    // The content spans the list's width and hangs from its top edge, with the pivot there too, so
    // added height extends downwards. Its height starts at 0 and is left to the grid: 30 rows of
    // 56, 29 gaps of 6 and 20 of padding need 1874 units, against 310 visible.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->pivot = {0.5f, 1};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {0, 0};
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = {400, 56};
    grid->spacing = {0, 6};
    grid->padding = {10, 10, 10, 10};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->fitHeight = true;
    scroll->content = rt;

    for (int i = 1; i <= 30; ++i) {
        GameObject* row = content->CreateUIChild("Row" + std::to_string(i));
        AddImage(row, Color::FromHex(i % 2 ? 0xFFF3BF : 0xFFE8A3));
        Text* label = Label(row, "第 " + std::to_string(i) + " 行  Row " + std::to_string(i), 28,
                            kInk, TextAnchor::MiddleLeft);
        label->rectTransform()->sizeDelta = {-32, 0};  // an inset of 16 on each side
    }
    // Called once the rows exist, as the layout is worked out from the content's children.
    grid->SetLayout();
}

void Grid(GameObject* board) {
    GameObject* o = Place(board, "Grid", 460, 925, 270, 310);
    AddImage(o, kPanel);
    auto* grid = o->AddComponent<GridLayoutGroup>();
    grid->cellSize = {76, 76};
    grid->spacing = {10, 10};
    grid->padding = {12, 12, 12, 12};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    const unsigned colours[] = {0xFF6B6B, 0xFFA94D, 0xFFD43B, 0x69DB7C, 0x38D9A9,
                                0x4DABF7, 0x748FFC, 0xDA77F2, 0xF783AC};
    // The bound matches the number of colours, so more cells need more entries in the array.
    for (int i = 0; i < 9; ++i) {
        GameObject* cell = o->CreateUIChild("Cell" + std::to_string(i + 1));
        AddImage(cell, Color::FromHex(colours[i]));
        Label(cell, std::to_string(i + 1), 36, Color::White());
    }
    grid->SetLayout();
}

void Link(GameObject* board, GalleryController* controller) {
    GameObject* o = Place(board, "Link", 20, 1250, 710, 64);
    AddImage(o, kPanel);
    GameObject* textObject = Place(o, "Text", 16, 0, 678, 64);
    auto* link = textObject->AddComponent<GalleryLink>();
    link->fontSize = 30;
    link->alignment = TextAnchor::MiddleLeft;
    link->color = kInk;
    link->controller = controller;
    // AddListeners searches this string for its two phrases. Rewording either one here without
    // changing it there leaves that phrase without an action.
    link->SetText("阅读《说明》或 tap reset to start again.");
}

}  // namespace

// Picks up the count of earlier runs, so a stored 3 shows "Pressed 3" at once. The listener
// captures this, so the controller must live as long as the button can call it; here it sits on
// the root above the button.
void GalleryController::Start() {
    presses_ = StoredValues::ReadInt(kPressesKey);
    Show(presses_ > 0 ? "Pressed " + std::to_string(presses_) : "Not pressed yet");
    if (Button* b = button.Get()) b->onClick.AddListener([this] { Press(); });
}

// The count in memory goes up first and is then stored. Without a store the presses still count,
// but only until the scene is built again.
void GalleryController::Press() {
    ++presses_;
    if (Platform::HasStore()) Platform::Store().SetInt(kPressesKey, presses_);
    Show("Pressed " + std::to_string(presses_));
}

// Stores a zero instead of removing the key, so the next Start reads 0 and shows "Not pressed
// yet".
void GalleryController::Reset() {
    presses_ = 0;
    if (Platform::HasStore()) Platform::Store().SetInt(kPressesKey, 0);
    Show("Count reset");
}

// If the status text is gone the message is dropped, while the count itself is unaffected.
void GalleryController::Show(const std::string& message) {
    if (Text* t = status.Get()) t->SetText(message);
}

void GalleryLink::AddListeners() {
    const Color linkColour = Color::FromHex(0x1C7ED6);
    // Makes the first occurrence of a phrase clickable and does nothing if the text lacks it.
    // Position and length are in bytes, as std::string counts them: in UTF-8 "《说明》" starts at 6,
    // after two characters of three bytes, and is 12 long.
    auto mark = [&](const std::string& phrase, std::function<void()> action) {
        const size_t at = text().find(phrase);
        if (at == std::string::npos) return;
        // The action is captured by copy because the parameter is gone once mark returns, long
        // before a tap can call it.
        AddClickableRange(at, phrase.size(), linkColour,
                          [action](const std::string&) { action(); });
    };
    mark("《说明》", [this] {
        if (Platform::HasDevice()) Platform::Device().Toast("这是部件展示 This is the gallery");
        if (GalleryController* c = controller.Get()) c->Show("Link: 说明");
    });
    mark("reset", [this] {
        if (GalleryController* c = controller.Get()) c->Reset();
    });
}

void BuildGalleryScene(Scene& scene) {
    GameObject* root = CreateRootCanvas(scene, "Gallery", 1.0f);
    GameObject* background = root->CreateUIChild("Background");
    background->rectTransform()->SetAnchors({0, 0}, {1, 1});
    background->rectTransform()->sizeDelta = {0, 0};
    AddImage(background, Color::FromHex(0xBDE6A8));

    // The board keeps the reference width, centred on wider screens.
    GameObject* board = root->CreateUIChild("Board");
    // Fixed to the top centre, so on a taller screen the spare room is all below the board, where
    // the stretched background shows.
    RectTransform* rt = board->rectTransform();
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    rt->pivot = {0.5f, 1};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {750, 1334};

    GameObject* title = Place(board, "Title", 20, 20, 710, 90);
    AddImage(title, Color::FromHex(0x2E5E26));
    Label(title, "<size=56>Zorbel</size>  部件展示 Gallery", 36, Color::White());

    Pictures(board);
    Fills(board);
    Texts(board);
    // Has to come before Link, which stores this pointer for its phrases to act on.
    GalleryController* controller = ButtonAndStatus(root, board);
    ScrollingList(board);
    Grid(board);
    Link(board, controller);
}

}  // namespace zorbel
