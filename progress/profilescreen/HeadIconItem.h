#pragma once
// One cell of the avatar panel: the avatar, its ring (filled to the unlock progress, the "in use" ring
// once chosen) and, while locked, the lock mask and the button that offers a rewarded ad.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Sprite.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace progress {

enum class HeadIconState { Locked = 0, Unlocked = 1, Used = 2 };

class HeadIconItem : public platform::Component {
public:
    std::string_view KindName() const override { return "HeadIconItem"; }

    struct Parts {
        platform::Button* icon = nullptr;
        platform::Image* ring = nullptr;
        platform::Image* lockMask = nullptr;
        platform::Button* lockMaskBtn = nullptr;
        platform::Button* adBtn = nullptr;
    };
    // What the panel does when this cell is tapped; each receives the cell.
    struct Handlers {
        std::function<void(HeadIconItem&)> iconClick;
        std::function<void(HeadIconItem&)> adClick;
        std::function<void(HeadIconItem&)> maskClick;
    };

    // Once, when the panel is made.
    void Init(int index, const Parts& parts, platform::Sprite normalRing, platform::Sprite usedRing, Handlers handlers);

    void InitItemState(float unLockProgress);
    void SetUnlockedState();
    void SetUseState();

    void OnHeadIconClick();
    void OnADBtnClick();
    void OnHeadMaskClick();

    int itemIndex = 0;
    HeadIconState myState = HeadIconState::Locked;

private:
    void ShowLock(bool locked);

    Parts parts;
    platform::Sprite ringSprites[2];  // 0 normal, 1 in use
    Handlers handlers;
};

}  // namespace progress
