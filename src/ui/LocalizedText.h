#pragma once
// LocalizedText: gives the Text on its object the current language's text for `key`
// when the object first wakes, unless code has set a text before. Prefab builders use
// it for default labels, so that every copy made from a template shows the language of
// the moment it was made rather than the one the template was built in.
#include <string>

#include "platform/engine/Component.h"

namespace zorbel {

class LocalizedText : public engine::Component {
public:
    std::string key;

    // Sets the text from `key` now, whatever it was.
    void Refresh();

protected:
    void Awake() override;
};

}  // namespace zorbel
