// How a button looks while it is held: pressed while the pointer is down over it, restored
// on release or when the pointer leaves, and never for a greyed button.
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/engine/Button.h"
#include "platform/engine/ScrollRect.h"

namespace zorbel::engine::test {
namespace {

const Color kTint = Color::FromHex(0x62D052);

class ButtonLookTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        object = Box(canvasObject, "Button", {0, 0, 100, 100});
        image = object->GetComponent<Image>();
        image->color = kTint;
        button = object->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    bool LooksPressed() const {
        return object->localScale() == Vector3{1, 1, 1} * Button::kPressedScale &&
               image->color.r < kTint.r && image->color.g < kTint.g && image->color.a == kTint.a;
    }
    bool LooksNormal() const {
        return object->localScale() == Vector3{1, 1, 1} && image->color == kTint;
    }

    GameObject* object = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonLookTest, PressedWhileHeldOverItAndRestoredOnReleaseOrLeaving) {
    input().PointerDown({50, 50});
    EXPECT_TRUE(LooksPressed());
    EXPECT_TRUE(button->looksPressed());
    input().PointerUp({50, 50});
    EXPECT_TRUE(LooksNormal());
    EXPECT_EQ(clicks, 1);

    // Held and moved off: the look goes; back over it while still held: pressed again.
    input().PointerDown({50, 50});
    input().PointerMove({400, 400});
    EXPECT_TRUE(LooksNormal());
    input().PointerMove({60, 60});
    EXPECT_TRUE(LooksPressed());
    input().PointerMove({400, 400});
    input().PointerUp({400, 400});
    EXPECT_TRUE(LooksNormal());
    EXPECT_EQ(clicks, 1);

    // Held at its very edge, outside the shrunk picture: still pressed, and the release
    // clicks.
    input().PointerDown({1, 99});
    input().PointerMove({2, 98});
    EXPECT_TRUE(LooksPressed());
    input().PointerUp({2, 98});
    EXPECT_EQ(clicks, 2);

    // Hidden mid-press: shown again later, it looks as it did.
    input().PointerDown({50, 50});
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(LooksNormal());
}

TEST_F(ButtonLookTest, GreyedButtonsKeepTheirLook) {
    button->interactable = false;
    input().PointerDown({50, 50});
    EXPECT_TRUE(LooksNormal());
    input().PointerUp({50, 50});

    button->interactable = true;
    image->material = MaterialKind::Grey;
    input().PointerDown({50, 50});
    EXPECT_TRUE(LooksNormal());
    input().PointerUp({50, 50});
    EXPECT_EQ(clicks, 1);  // grey, yet still pressable
}

TEST_F(ButtonLookTest, WhatTheGameChangesDuringAPressIsKept) {
    input().PointerDown({50, 50});
    // The price became affordable meanwhile, and the row popped to a new scale.
    const Color affordable = Color::FromHex(0xF6C945);
    image->color = affordable;
    input().PointerUp({50, 50});
    EXPECT_EQ(image->color, affordable);
    EXPECT_EQ(object->localScale(), (Vector3{1, 1, 1}));

    input().PointerDown({50, 50});
    object->SetLocalScale({1.2f, 1.2f, 1});
    input().PointerUp({50, 50});
    EXPECT_EQ(object->localScale(), (Vector3{1.2f, 1.2f, 1}));
    EXPECT_EQ(image->color, affordable);
}

TEST_F(ButtonLookTest, ADragThatScrollsTheListReleasesTheRowsButton) {
    GameObject* view = Box(canvasObject, "View", {200, 0, 200, 300});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = view->CreateUIChild("Content");
    content->rectTransform()->SetAnchors({0, 1}, {1, 1});
    content->rectTransform()->pivot = {0.5f, 1};
    content->rectTransform()->sizeDelta = {0, 1000};
    scroll->content = content->rectTransform();
    GameObject* row = Box(content, "Row", {0, -100, 200, 100});
    row->rectTransform()->SetAnchors({0, 1}, {0, 1});
    auto* rowButton = row->AddComponent<Button>();

    input().PointerDown({300, 250});
    EXPECT_TRUE(rowButton->looksPressed());
    input().PointerMove({300, 320});
    EXPECT_FALSE(rowButton->looksPressed());
    EXPECT_EQ(row->localScale(), (Vector3{1, 1, 1}));
    input().PointerUp({300, 320});
}

}  // namespace
}  // namespace zorbel::engine::test
