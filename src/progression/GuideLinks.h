#pragma once
// What the tutorial reads from screens built after it.
#include "platform/engine/Button.h"

namespace zorbel {

// The mission screen: the collect button of a finished mission, as its last fill found it.
class MissionCanGetLink {
public:
    virtual ~MissionCanGetLink() = default;
    // Null when the rows shown last had no finished mission.
    virtual engine::Button* CanGetBtn() const = 0;
};

}  // namespace zorbel
