/*
 * Answers both callbacks at once, ready and not shown, so no caller is left waiting.
 */
#include "platform/ads/OffPhoneAdService.h"

namespace platform {

void OffPhoneAdService::Initialize(std::function<void()> onInitialized) {
    if (onInitialized) onInitialized();
}

void OffPhoneAdService::ShowInterstitial(int, std::function<void(bool shown)> onClosed) {
    if (onClosed) onClosed(false);
}

}  // namespace platform
