/*
 * Keeps the one installed client in a global pointer, null until set.
 */
#include "platform/HttpClient.h"

namespace zorbel {
namespace {
HttpClient* gClient = nullptr;
}  // namespace

HttpClient* GetHttpClient() {
    return gClient;
}

void SetHttpClient(HttpClient* client) {
    gClient = client;
}

}  // namespace zorbel
