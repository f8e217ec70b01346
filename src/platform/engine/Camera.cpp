/*
 * Converts screen pixels to world positions around the camera, or gives a zero vector when it has
 * no object or world.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace zorbel::engine {

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const World* w = world();
    const GameObject* o = gameObject();
    if (!w || !o) return {};
    const float width = static_cast<float>(w->screenWidth());
    const float height = static_cast<float>(w->screenHeight());
    // Height sets the scale for both axes: size 5 on 1000 pixels gives 0.01 units each.
    const float unitsPerPixel = 2.0f * orthographicSize / height;
    const Vector3 centre = o->position();
    return {centre.x + (screen.x - width / 2) * unitsPerPixel,
            centre.y + (screen.y - height / 2) * unitsPerPixel, centre.z + screen.z};
}

}  // namespace zorbel::engine
