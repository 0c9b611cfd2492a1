/*
 * Stands between the game's screens and one owned ad service. Start subscribes to focus changes
 * and then initializes the service; the initialization callback publishes this client through
 * `instance`, loads the rewarded video and, unless the stored no-ads flag is 1, goes on to the
 * interstitial and the analytics listeners. Showing an interstitial or repositioning the banner
 * runs as a sequence tied to the client's lifetime. The interstitial-ready listener stores a time
 * in the preferences, and FullADShowStrategy reads it back to space interstitials out.
 */
#include "services/ads/ADClient.h"

#include <chrono>

#include "platform/ads/BannerSize.h"
#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/PreferenceStore.h"
#include "platform/engine/AppFocus.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/SequenceWaits.h"
#include "services/analytics/LogManager.h"
#include "shell/settings/GameData.h"
#include "shell/settings/PlayPrefConstant.h"
#include "shell/settings/UsDateTime.h"
#include "shell/ui/ActionManager.h"

namespace services {
namespace {

// Set when the service reports itself initialized, not at construction, so a null here also means
// "not ready yet".
ADClient* instance = nullptr;
constexpr int kPlacement = platform::AdService::kPlacement;
constexpr double kRefocusSeconds = 0.25;

// Read from the preferences on each call, so a purchase takes effect without telling the client. A
// missing key reads as 0, which leaves ads on.
bool NoAds() {
    return platform::Preferences().GetInt(shell::PlayPrefConstant::KEY_NO_AD, 0) == 1;
}

}  // namespace

// Shared by the whole app and read by the analytics listeners when an event fires, so a screen
// sets them before it asks for the ad.
RewardType ADClient::rewardType = RewardType::Default;
FullADType ADClient::fullADType = FullADType::NextRound;

ADClient::ADClient(std::unique_ptr<platform::AdService> service) : configclient(std::move(service)) {}

// The comparison keeps a client that was never published, or was already replaced, from clearing
// another client's pointer.
ADClient::~ADClient() {
    if (instance == this) instance = nullptr;
}

ADClient* ADClient::Instance() {
    return instance;
}

// The focus listener is registered before Initialize because the initialized callback can arrive
// at once. Its id is kept for OnDestroy.
void ADClient::Start() {
    if (!configclient) return;
    configclient->SetPreferredBannerSizeAdaptive();
    // Both callbacks capture `this` and may fire after the component is gone; the watch lets them
    // notice that and do nothing.
    const platform::LifeWatch alive = Watch();
    focusListener = platform::AppFocusChanged().AddListener([this, alive](bool focused) {
        if (!platform::Expired(alive)) OnApplicationFocus(focused);
    });
    configclient->Initialize([this, alive] {
        if (!platform::Expired(alive)) OnServiceInitialized();
    });
}

// Order matters here: the rewarded payout and its first load come before the no-ads return because
// rewarded videos stay on offer to players who bought no ads. What follows the return is skipped
// for them.
void ADClient::OnServiceInitialized() {
    instance = this;
    platform::AdServiceEvents& events = configclient->Events();
    events.rewardedFinishedWithReward.AddListener([] { ui::ActionManager::VideoADReward(); });
    configclient->LoadRewardedVideo();
    if (NoAds()) return;
    // Each ready report overwrites the stored time, which restarts the wait measured by
    // ShouldShowFullAD.
    events.interstitialReady.AddListener([] {
        platform::Preferences().SetString(shell::StoredKeys::LastShowInterstitialTime, shell::NowAsUsDateTime());
    });
    configclient->LoadInterstitial();
    AttachAnalytics();
}

// The lambdas hold a reference to the LogManager singleton but read `fullADType` and `rewardType`
// at event time, so each event carries the value current at that moment.
void ADClient::AttachAnalytics() {
    platform::AdServiceEvents& events = configclient->Events();
    LogManager& log = LogManager::GetInstance();
    events.bannerClicked.AddListener([&log] { log.LogBannerClick(); });
    events.interstitialClicked.AddListener([&log] { log.LogFullAdClick(fullADType); });
    events.rewardedLoaded.AddListener([&log] { log.LogRewardADLoadedSucceed(); });
    events.rewardedFailedToLoad.AddListener([&log] { log.LogRewardADLoadedFailed(); });
    events.rewardedClicked.AddListener([&log] { log.LogRewardADClick(rewardType); });
    events.rewardedFinishedWithReward.AddListener([&log] { log.LogRewardADPlayOut(rewardType); });
    events.rewardedShown.AddListener([&log] { log.LogRewardADPlay(rewardType); });
}

void ADClient::OnDestroy() {
    // An id of 0 means Start never subscribed. The second test avoids reaching for the focus event
    // when its listeners no longer exist.
    if (focusListener && platform::AppFocusListenersExist()) platform::AppFocusChanged().RemoveListener(focusListener);
    if (configclient) configclient->CleanUp();
    if (instance == this) instance = nullptr;
}

// ---- no ads ----

bool ADClient::DontShowADEveryAgain() const {
    return NoAds();
}

// The flag is stored before the service is looked at, so the purchase is kept even when there is
// no service to hide a banner on.
void ADClient::DontShowADEveryAgain(bool value) {
    if (!value) return;
    platform::Preferences().SetInt(shell::PlayPrefConstant::KEY_NO_AD, 1);
    if (configclient) configclient->SetBannerVisibility(false);
}

// ---- rewarded ----

bool ADClient::IsRewardADReady() const {
    return configclient && configclient->IsRewardedVideoLoaded();
}

// Does nothing when no video is loaded, and reports nothing back; the reward itself arrives later
// through the rewardedFinishedWithReward listener.
void ADClient::TryShowRewardVideo() {
    if (IsRewardADReady()) configclient->ShowRewardedVideo();
}

// ---- banner ----

void ADClient::ShowBannerAD() {
    // Requests the banner each time it is called; the once-per-run guard lives in TryShowBannerAd.
    if (NoAds() || !configclient) return;
    configclient->ShowBanner(kPlacement);
}

void ADClient::TryShowBannerAd() {
    if (NoAds() || didShowBannerAd) return;
    // Raised before the request, so its outcome does not matter: a banner that fails to load is
    // not requested again through this method.
    didShowBannerAd = true;
    ShowBannerAD();
}

bool ADClient::IsBannerADReady() const {
    return configclient && configclient->IsBannerLoaded();
}

void ADClient::SetBannerADVisibility(bool show) {
    if (!configclient) return;
    // With no ads bought, nothing may bring the banner back.
    configclient->SetBannerVisibility(show && !NoAds());
}

float ADClient::GetBannerHeight() const {
    // Zero or less means not computed yet. Once positive, the value stays, even if the screen's
    // dimensions change later.
    if (bannerHeight <= 0) bannerHeight = platform::BannerHeightPixels(platform::CurrentBannerScreen());
    return bannerHeight;
}

float ADClient::UIBannerAdHeight() const {
    // Only the pixel height is cached; the interface and screen heights are read anew, so the
    // result follows a change of layout scale.
    return platform::BannerHeightInUnits(platform::CurrentInterfaceHeight(), GetBannerHeight(),
                                         platform::CurrentBannerScreen().screenHeightPixels);
}

void ADClient::OnApplicationFocus(bool focused) {
    // The `instance` test drops focus events that come before initialization has finished, when
    // there is no banner to move.
    if (!focused || NoAds() || !configclient || instance != this) return;
    platform::Sequences().Start(ForceBannerToBottomLater(), {this, Watch()});
}

// Waits a quarter of a second of real time, so a paused or scaled game clock does not stretch the
// delay. OnApplicationFocus has already checked that the service exists.
platform::Sequence ADClient::ForceBannerToBottomLater() {
    co_await platform::WaitRealSeconds(kRefocusSeconds);
    configclient->ForceBannerToBottom();
}

// ---- interstitial ----

bool ADClient::IsInterstitialADLoaded() const {
    // The service first: screens ask every frame, and the stored no-ads flag is a database read.
    return configclient && configclient->IsInterstitialLoaded(kPlacement) && !NoAds();
}

// A refusal calls back with false before this method returns, while an accepted request hands the
// callback to the service a frame later. Callers must cope with both timings. With no ads bought
// the refusal is not logged; with nothing loaded it is logged as failed.
void ADClient::TryShowInterstitalAD(std::function<void(bool shown)> callback) {
    if (NoAds()) {
        if (callback) callback(false);
        return;
    }
    // This also proves `configclient` is not null, which ShowInterstitialNextFrame relies on.
    if (!IsInterstitialADLoaded()) {
        LogManager::GetInstance().LogFullAdFailed(fullADType);
        if (callback) callback(false);
        return;
    }
    LogManager::GetInstance().LogFullAdShow(fullADType);
    platform::Sequences().Start(ShowInterstitialNextFrame(std::move(callback)), {this, Watch()});
}

// The callback is taken by value so that the coroutine owns it across the suspension; a reference
// to the caller's function would dangle by the next frame.
platform::Sequence ADClient::ShowInterstitialNextFrame(std::function<void(bool)> callback) {
    co_await platform::NextFrame();
    configclient->ShowInterstitial(kPlacement, std::move(callback));
}

// Returns nullopt both when nothing is stored and when the text does not parse. ShouldShowFullAD
// treats either as "not due", which is how a bad date comes to count as now.
std::optional<std::tm> ADClient::LastShowInterstitalTime() {
    const std::string stored = platform::Preferences().GetString(shell::StoredKeys::LastShowInterstitialTime, "");
    if (stored.empty()) return std::nullopt;
    std::optional<std::tm> parsed = shell::ParseUsDateTime(stored);
    if (!parsed) platform::LogWarning("The stored interstitial time \"" + stored + "\" is not a date; taken as now");
    return parsed;
}

void ADClient::LastShowInterstitalTime(const std::tm& local) {
    platform::Preferences().SetString(shell::StoredKeys::LastShowInterstitialTime, shell::FormatUsDateTime(local));
}

// ---- when an interstitial is due ----

bool FullADShowStrategy::ShouldShowFullAD() {
    if (platform::Preferences().GetInt(shell::StoredKeys::ShowRateDialogCount, 0) <= 0) return false;
    std::optional<std::tm> last = ADClient::LastShowInterstitalTime();
    // No time stored counts as now, so not yet.
    if (!last) return false;
    // The stored text says nothing about daylight saving; -1 makes mktime work it out for that
    // date, where a wrong fixed value could shift the result by an hour.
    last->tm_isdst = -1;
    const std::time_t then = std::mktime(&*last);
    if (then == static_cast<std::time_t>(-1)) return false;
    // Stored at 12:00:00, an ad is not due at 12:00:59 (59 < 60) but is at 12:01:00. A clock set
    // back gives a negative difference, so the answer is false.
    return std::difftime(std::time(nullptr), then) >= kSecondsBetween;
}

}  // namespace services
