#pragma once
// Lays its element's children out from the right in a right-to-left language: each child's place is
// mirrored about the middle (anchors, pivot and offset) and a left- or right-aligned label takes the
// other side. The left-to-right layout of the template is kept and comes back with a left-to-right
// language. Only direct children move; nest the component where a row inside is mirrored too.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"
#include "platform/engine/components/Text.h"
#include "shell/localization/ChangeLanguageEvent.h"

namespace shell {

class LanguageService;

class RightToLeftLayout : public platform::Component {
public:
    std::string_view KindName() const override { return "RightToLeftLayout"; }

    bool Mirrored() const { return mirrored; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Placement {
        platform::Element* child;
        platform::Vec2 anchorMin, anchorMax, pivot, anchoredPosition;
        bool hasText;
        platform::TextAlignment alignment;
    };
    void Apply();
    void Place(const Placement& p, bool rightToLeft) const;

    LanguageService* Localization = nullptr;
    ChangeLanguageEvent::Token listener = 0;
    std::vector<Placement> leftToRight;
    bool mirrored = false;
};

// The same alignment seen in a mirror: left and right swap, the middle stays.
platform::TextAlignment MirroredAlignment(platform::TextAlignment alignment);

}  // namespace shell
