/*
 * Records the template placement of each direct child in Start and lays the children out from
 * those records when the direction changes. Both directions are computed from the records and not
 * from the current positions, so switching back and forth adds up no error. Children added after
 * Start have no record and are left alone.
 */
#include "shell/localization/RightToLeftLayout.h"

#include "platform/core/Singleton.h"
#include "platform/engine/Element.h"
#include "shell/localization/LanguageService.h"

namespace shell {

platform::TextAlignment MirroredAlignment(platform::TextAlignment alignment) {
    const int value = static_cast<int>(alignment);
    // Counts on the enum running row by row, three to a row. Value 3 is row 1, column 0 and
    // becomes 1 * 3 + 2 = 5, while the centred 4 stays 4.
    const int row = value / 3, column = value % 3;  // upper/middle/lower; left/centre/right
    return static_cast<platform::TextAlignment>(row * 3 + (2 - column));
}

void RightToLeftLayout::Start() {
    Localization = &LanguageService::GetInstance();
    platform::Element& element = GetElement();
    for (std::size_t i = 0; i < element.ChildCount(); ++i) {
        platform::Element* child = element.Child(i);
        const platform::Text* text = child->GetComponent<platform::Text>();
        // Without a label the alignment is a mere filler; Place reads it only when hasText is set.
        leftToRight.push_back({child, child->AnchorMin(), child->AnchorMax(), child->Pivot(), child->AnchoredPosition(),
                               text != nullptr, text ? text->Alignment() : platform::TextAlignment::MiddleCenter});
    }
    Apply();
    listener = Localization->ChangeLanguageEvent.Add([this] { Apply(); });
}

void RightToLeftLayout::Apply() {
    const bool rightToLeft = Localization->CurrentLanguage() == LanguageType::AR;
    // mirrored starts as false, like the template itself, so nothing moves at the start or between
    // two left-to-right languages.
    if (rightToLeft == mirrored) return;
    mirrored = rightToLeft;
    for (const Placement& p : leftToRight) Place(p, rightToLeft);
}

void RightToLeftLayout::Place(const Placement& p, bool rightToLeft) const {
    platform::Element& child = *p.child;
    if (child.IsDestroyed()) return;
    if (!rightToLeft) {
        child.SetAnchors(p.anchorMin, p.anchorMax);
        child.SetPivot(p.pivot);
        child.SetAnchoredPosition(p.anchoredPosition);
    } else {
        // The two ends trade places so that the minimum stays below the maximum: x from 0 to 0.25
        // becomes 0.75 to 1.
        child.SetAnchors({1 - p.anchorMax.x, p.anchorMin.y}, {1 - p.anchorMin.x, p.anchorMax.y});
        child.SetPivot({1 - p.pivot.x, p.pivot.y});
        child.SetAnchoredPosition({-p.anchoredPosition.x, p.anchoredPosition.y});
    }
    if (p.hasText)
        if (platform::Text* text = child.GetComponent<platform::Text>())
            text->SetAlignment(rightToLeft ? MirroredAlignment(p.alignment) : p.alignment);
}

void RightToLeftLayout::OnDestroy() {
    if (listener != 0 && platform::Singleton<LanguageService>::HasInstance() &&
        &LanguageService::GetInstance() == Localization)
        Localization->ChangeLanguageEvent.Remove(listener);
    listener = 0;
}

}  // namespace shell
