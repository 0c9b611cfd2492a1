#pragma once
// The paging of a rule book, without widgets: which page is shown, where the page strip is heading
// and how it gets there. The strip's position is the scrollbar value, 0 at the first page and 1 at
// the last, so pages lie nodeValue apart.
#include <optional>

namespace shell {

// A critically damped spring towards target: the new position after dt seconds, with velocity
// carried from call to call. It never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

class RuleBookPaging {
public:
    explicit RuleBookPaging(int pages);

    int PageCount() const { return pageCount; }
    int LastPage() const { return pageCount - 1; }
    bool PreviousUsable() const { return curPage > 0; }
    bool NextUsable() const { return curPage != LastPage(); }

    // One page on or back; false (nothing changes) at the ends.
    bool Next();
    bool Previous();
    // A page button turned on: the strip moves by as many pages as it lies from the current one.
    void GoToPage(int page);
    // Back to the first page, as every opening starts.
    void ComeBackToFirst();

    // The finger took the strip: the spring lets go and the start is kept for the release.
    void Pressed(float value);
    // The finger left the strip at this value: the page it snaps to (a tenth of a page past the
    // start is enough), or nothing when the value is outside 0..1.
    std::optional<int> Released(float value);

    // The strip's next value while it moves; settles exactly on the target once within 1e-7.
    float Step(float value, float dt);

    int curPage = 0;
    float targetValue = 0;
    bool isMove = false;
    float startScrollValue = 0;
    float nodeValue;
    float moveSpeed = 0.5f;
    float smoothTime = 0.1f;

    static constexpr float kSettleDistance = 0.0000001f;

private:
    int pageCount;
};

}  // namespace shell
