#pragma once
// The analytics SDK started at launch. The game only starts it, with an app key and the
// channel's name; it sends no events of its own.
#include <string_view>

namespace zorbel {

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    virtual void Start(std::string_view appKey, std::string_view channelId) = 0;
};

// The installed SDK, or null (analytics off). The setter does not take ownership.
AnalyticsSdk* GetAnalyticsSdk();
void SetAnalyticsSdk(AnalyticsSdk* sdk);

}  // namespace zorbel
