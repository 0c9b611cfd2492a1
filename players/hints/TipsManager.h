#pragma once
// One text hint at a time, over the table (game layer) or over an interface screen (interface layer),
// made from the template "TipsTextObj". Every hint obeys the hints switch of the settings. A timed hint
// slides in, holds and fades out on real time, so it reads the same at any game speed; the your-turn
// hint stays until closed.
#include <cstdint>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/core/Singleton.h"
#include "platform/engine/Element.h"

namespace players {

class TipsManager : public platform::Singleton<TipsManager> {
public:
    // A hint with the localized text of tipsKey, used as a format with extraInfo as its one argument
    // when extraInfo is not empty; shown for showTime seconds after it has slid in.
    void ShowNormalTips(double showTime, const std::string& tipsKey, const std::string& extraInfo = {},
                        bool gameTips = false);
    // The same text rules; the hint stays until CloseTips().
    void ShowYourTurnTips(const std::string& tipsKey, const std::string& extraInfo = {}, bool gameTips = true);
    // A hint with this text as it stands (already localized); 0 seconds: until closed.
    void ShowText(const std::string& text, double showTime, bool gameTips);
    // Fades the hint out and destroys it; nothing when none shows.
    void CloseTips();
    // Destroys the hint at once (a table cleared for the next deal).
    void RemoveNow();

    // A hint exists, also while it fades out: a request meanwhile shows nothing new.
    bool IsShowing() const;
    // The hint on screen, or null.
    platform::Element* tipsTextObj() const;

    static constexpr const char* kAssetName = "TipsTextObj";
    static constexpr float kRestY = -140;  // where the hint comes to rest: a little below the middle
    static constexpr double kSlideSeconds = 1.3;

private:
    std::string Text(const std::string& tipsKey, const std::string& extraInfo) const;

    platform::Element* shown = nullptr;
    platform::LifeWatch shownLife;
    std::uint64_t serial = 0;  // which hint a pending close belongs to
    bool closing = false;
};

}  // namespace players
