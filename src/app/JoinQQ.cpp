/*
 * Connects the button, if one is set, to Util::JionQQ.
 */
#include "app/JoinQQ.h"

#include "ui/Util.h"

namespace zorbel {

void JoinQQ::BtnEvent() {
    if (btn) btn->onClick.AddListener([] { Util::JionQQ(); });
}

}  // namespace zorbel
