#include "services/ads/ADClient.h"

namespace services {

RewardType ADClient::rewardType = RewardType::Default;
FullADType ADClient::fullADType = FullADType::NextRound;

// No ad service is connected yet, so the client never comes into being.
ADClient* ADClient::Instance() {
    return nullptr;
}

bool ADClient::IsRewardADReady() const {
    return false;
}
void ADClient::TryShowRewardVideo() {}
bool ADClient::IsBannerADReady() const {
    return false;
}
void ADClient::SetBannerADVisibility(bool) {}
float ADClient::UIBannerAdHeight() const {
    return 0;
}

}  // namespace services
