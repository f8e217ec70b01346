/*
 * Collects the SDK's sign-in parameters through a chained builder and keeps the installed SDK's
 * pointer in an atomic. Reading or swapping the pointer is therefore no data race across threads,
 * but the atomic does not keep the object behind it alive.
 */
#include "platform/AntiAddictionSdk.h"

#include <atomic>

namespace zorbel {

namespace {
std::atomic<AntiAddictionSdk*> gSdk{nullptr};
}  // namespace

FcmParametersBuilder& FcmParametersBuilder::setGameId(std::string gameId) {
    parameters_.gameId = std::move(gameId);
    return *this;
}

FcmParametersBuilder& FcmParametersBuilder::setDefaultPassword(std::string password) {
    parameters_.defaultPassword = std::move(password);
    return *this;
}

FcmParametersBuilder& FcmParametersBuilder::setContact(std::string contact) {
    parameters_.contact = std::move(contact);
    return *this;
}

FcmParametersBuilder& FcmParametersBuilder::setOrientation(int32_t orientation) {
    parameters_.orientation = orientation;
    return *this;
}

AntiAddictionSdk* GetAntiAddictionSdk() {
    return gSdk.load();
}

void SetAntiAddictionSdk(AntiAddictionSdk* sdk) {
    gSdk.store(sdk);
}

}  // namespace zorbel
