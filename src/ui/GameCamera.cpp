/*
 * Fits the orthographic camera to the screen's shape and turns the middles of the screen edges
 * into world positions. SetCameraSize stores width, height and rate and picks the size; the edge
 * and border methods project from that stored width and height. It therefore has to run before
 * them, and again after the screen changes.
 */
#include "ui/GameCamera.h"

#include "platform/Log.h"
#include "platform/engine/World.h"

namespace zorbel {

namespace {
// Edge points are taken ten world units in front of the camera.
constexpr float kEdgeDepth = 10;
}  // namespace

// Landscape shrinks the size as the rate grows, portrait enlarges it. With the default limits a
// rate of 1.5 gives t = 0.38, so 7.48 in landscape and 6.52 in portrait. If rateMin equals
// rateMax, the early returns take both sides and the division is not reached.
float GameCamera::SizeFor(GameOrientation orientation, float rate, float sizeMin, float sizeMax,
                          float rateMin, float rateMax) {
    const bool portrait = orientation == GameOrientation::Portrait;
    if (rate >= rateMax) return portrait ? sizeMax : sizeMin;
    if (rate < rateMin) return portrait ? sizeMin : sizeMax;
    const float t = (rate - rateMin) / (rateMax - rateMin);
    return portrait ? sizeMin + t * (sizeMax - sizeMin) : sizeMax - t * (sizeMax - sizeMin);
}

void GameCamera::Start() {
    SetCameraSize();
    SetEdgePositions();
}

void GameCamera::SetCameraSize() {
    const engine::World* w = world();
    if (!w) return;
    width = static_cast<float>(w->screenWidth());
    height = static_cast<float>(w->screenHeight());
    if (gameOrientation == GameOrientation::Portrait) {
        rate = height / width;
    } else if (gameOrientation == GameOrientation::Landscape) {
        rate = width / height;
    }
    // Diagnostics of the choice, as the camera has always told them.
    LogInfo(std::to_string(rate) + "  rate");
    // These tests only choose the log text; they mirror the branches of SizeFor and need to change
    // with them.
    if (rate >= rateMax) {
        LogInfo("1");
    } else if (rate < rateMin) {
        LogInfo("2");
    } else {
        LogInfo("3 " + std::to_string(rate));
    }
    cameraSize = SizeFor(gameOrientation, rate, sizeMin, sizeMax, rateMin, rateMax);
    if (engine::Camera* camera = curCamera.Get()) camera->orthographicSize = cameraSize;
}

engine::Vector3 GameCamera::ScreenPoint(float x, float y) const {
    // Without a camera the result is the zero vector, so every border then reads 0.
    const engine::Camera* camera = curCamera.Get();
    return camera ? camera->ScreenToWorldPoint({x, y, kEdgeDepth}) : engine::Vector3{};
}

void GameCamera::SetEdgePositions() {
    leftCenterPos = ScreenPoint(0, height / 2);
    rightCenterPos = ScreenPoint(width, height / 2);
    topCenterPos = ScreenPoint(width / 2, height);
    bottomCenterPos = ScreenPoint(width / 2, 0);
}

float GameCamera::BorderLeftX() {
    leftCenterPos = ScreenPoint(0, height / 2);
    return leftCenterPos.x;
}

float GameCamera::BorderRightX() {
    rightCenterPos = ScreenPoint(width, height / 2);
    return rightCenterPos.x;
}

float GameCamera::BorderTopY() {
    topCenterPos = ScreenPoint(width / 2, height);
    return topCenterPos.y;
}

float GameCamera::BorderBottomY() {
    bottomCenterPos = ScreenPoint(width / 2, 0);
    return bottomCenterPos.y;
}

// Braced initialisers are evaluated left to right, so BorderLeftX refreshes leftCenterPos before
// its y and z are read.
engine::Vector3 GameCamera::GetLeftCenterPos() {
    return {BorderLeftX(), leftCenterPos.y, leftCenterPos.z};
}

}  // namespace zorbel
