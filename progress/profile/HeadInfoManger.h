#pragma once
// Which of the 16 avatars are unlocked (rewarded ads watched towards each) and which one is in use,
// kept in the preference store.
#include <array>
#include <string>

namespace progress {

class HeadInfoManger {
public:
    static constexpr int kAvatarCount = 16;
    static constexpr const char* HeadIconInfoKey = "HeadIconInfoStr_Quarvel";
    static constexpr const char* CurHeadItemIndexKey = "CurHeadItemIndexStr_Quarvel";

    std::array<int, kAvatarCount> ShouldWatchAdCount = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<int, kAvatarCount> hasWatchAdCount = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    int curItemIndex = 0;

    static HeadInfoManger& GetInstance();

    // Unreadable pieces keep their initial count, pieces beyond the 16th are dropped, an avatar index
    // outside 0..15 becomes 0; each is logged and the stored value repaired.
    static void LoadHeadInfo();
    static float GetHeadItemProgress(int itemIndex);
    static void UpdateWatchAdCount(int index);
    static void SaveWatchCount();

    static int CurItemIndex() { return GetInstance().curItemIndex; }
    static void SetCurItemIndex(int index);

    // Reads a stored counts text into the counts; answers what was wrong, empty when nothing was.
    static std::string ApplyCountsText(const std::string& text, std::array<int, kAvatarCount>& counts);
    static std::string CountsText(const std::array<int, kAvatarCount>& counts);
};

}  // namespace progress
