/*
 * Keeps the ads watched towards each avatar and the avatar in use in one shared instance, mirrored
 * in the preference store. LoadHeadInfo fills the instance and writes repaired values back; after
 * that, UpdateWatchAdCount and SetCurItemIndex save each accepted change at once. The counts
 * travel as one comma-separated text, which CountsText writes and ApplyCountsText reads.
 */
#include "progress/profile/HeadInfoManger.h"

#include <fmt/format.h>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/settings/NumberText.h"

namespace progress {

HeadInfoManger& HeadInfoManger::GetInstance() {
    return platform::Singleton<HeadInfoManger>::GetInstance();
}

// Only pieces that parse change a count, so the caller passes in the values to fall back on.
// "1,x,3" sets counts 0 and 2, keeps count 1 and reports it. A text with too few pieces leaves the
// rest unchanged and isn't reported.
std::string HeadInfoManger::ApplyCountsText(const std::string& text, std::array<int, kAvatarCount>& counts) {
    std::string problems;
    std::size_t start = 0;
    int piece = 0;
    // Equality is let in so that the empty piece after a closing comma is read, and reported, too.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (piece >= kAvatarCount) {
            problems = fmt::format("more than {} counts", kAvatarCount);
            break;
        }
        if (const auto value = shell::ParseIntText(part))
            counts[static_cast<std::size_t>(piece)] = *value;
        else
            problems += fmt::format("{}count {} \"{}\" is not a number", problems.empty() ? "" : "; ", piece, part);
        ++piece;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return problems;
}

std::string HeadInfoManger::CountsText(const std::array<int, kAvatarCount>& counts) {
    return fmt::format("{}", fmt::join(counts, ","));
}

void HeadInfoManger::LoadHeadInfo() {
    HeadInfoManger& info = GetInstance();
    auto& store = platform::Preferences();
    info.curItemIndex = store.GetInt(CurHeadItemIndexKey, 0);
    if (info.curItemIndex < 0 || info.curItemIndex >= kAvatarCount) {
        platform::LogError(fmt::format("Avatar in use {} does not exist; avatar 0 used", info.curItemIndex));
        SetCurItemIndex(0);
    }
    const std::string text = store.GetString(HeadIconInfoKey, "");
    // With nothing stored, the initial counts stand and nothing is written.
    if (text.empty()) return;
    const std::string problems = ApplyCountsText(text, info.hasWatchAdCount);
    if (!problems.empty()) {
        platform::LogError(fmt::format("{} damaged ({}); counts repaired", HeadIconInfoKey, problems));
        SaveWatchCount();
    }
}

float HeadInfoManger::GetHeadItemProgress(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= kAvatarCount) return 0.f;
    const HeadInfoManger& info = GetInstance();
    const auto i = static_cast<std::size_t>(itemIndex);
    // Nothing to watch counts as complete, which also avoids dividing by zero. Otherwise the
    // result may pass 1: 3 ads of 1 give 3.
    if (info.ShouldWatchAdCount[i] <= 0) return 1.f;
    return static_cast<float>(info.hasWatchAdCount[i]) / static_cast<float>(info.ShouldWatchAdCount[i]);
}

void HeadInfoManger::UpdateWatchAdCount(int index) {
    if (index < 0 || index >= kAvatarCount) {
        platform::LogError(fmt::format("No avatar {} to count an ad for", index));
        return;
    }
    int& count = GetInstance().hasWatchAdCount[static_cast<std::size_t>(index)];
    // The cap keeps the count from overflowing.
    if (count < 1000000) ++count;
    SaveWatchCount();
}

void HeadInfoManger::SaveWatchCount() {
    platform::Preferences().SetString(HeadIconInfoKey, CountsText(GetInstance().hasWatchAdCount));
}

void HeadInfoManger::SetCurItemIndex(int index) {
    if (index < 0 || index >= kAvatarCount) {
        platform::LogError(fmt::format("No avatar {} to use", index));
        return;
    }
    GetInstance().curItemIndex = index;
    platform::Preferences().SetInt(CurHeadItemIndexKey, index);
}

}  // namespace progress
