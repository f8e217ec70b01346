#pragma once
// Camera: an orthographic camera looking down -z at its object's position. It sees
// orthographicSize world units above and below its centre, and as much sideways as the
// screen's ratio gives.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace zorbel::engine {

class Camera : public Component {
public:
    float orthographicSize = 5.0f;

    // A screen point (pixels from the lower-left corner, z the distance in front of the
    // camera) to the world point it shows.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
};

}  // namespace zorbel::engine
