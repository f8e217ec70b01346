/*
 * Keeps one borrowed pointer to the installed analytics SDK, null until the setter runs.
 */
#include "platform/AnalyticsSdk.h"

namespace zorbel {
namespace {
AnalyticsSdk* gAnalytics = nullptr;
}  // namespace

AnalyticsSdk* GetAnalyticsSdk() {
    return gAnalytics;
}

void SetAnalyticsSdk(AnalyticsSdk* sdk) {
    gAnalytics = sdk;
}

}  // namespace zorbel
