#pragma once
// GameCamera: sizes the orthographic game camera from the screen's ratio (continuous
// between sizeMin and sizeMax as the ratio goes from rateMin to rateMax) and tells the
// world positions of the middles of the screen's four edges.
#include "platform/engine/Camera.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "ui/Singleton.h"

namespace zorbel {

enum class GameOrientation { Portrait = 0, Landscape = 1 };

class GameCamera : public Singleton<GameCamera> {
public:
    GameOrientation gameOrientation = GameOrientation::Landscape;
    engine::Ref<engine::Camera> lightCamera;  // not used by the code
    engine::Ref<engine::Camera> curCamera;
    float width = 0;
    float height = 0;
    float rate = 0;
    float sizeMin = 5;
    float sizeMax = 9;
    float rateMin = 1.334f;
    float rateMax = 1.77f;
    engine::Vector3 leftCenterPos;
    engine::Vector3 rightCenterPos;
    engine::Vector3 topCenterPos;
    engine::Vector3 bottomCenterPos;
    float cameraSize = 0;

    // The size for `rate` (long side over short side) in `orientation`.
    static float SizeFor(GameOrientation orientation, float rate, float sizeMin, float sizeMax,
                         float rateMin, float rateMax);

    float CameraSize() const { return cameraSize; }
    // Sizes the camera for the current screen.
    void SetCameraSize();
    void SetEdgePositions();
    float BorderLeftX();
    float BorderRightX();
    float BorderTopY();
    float BorderBottomY();
    engine::Vector3 GetLeftCenterPos();

protected:
    void Start() override;

private:
    engine::Vector3 ScreenPoint(float x, float y) const;
};

}  // namespace zorbel
