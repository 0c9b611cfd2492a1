#pragma once
// One of the 32 cards on the table: its identity and owner, the face or back picture with the trump
// tint, the winning-card highlight, the shade of a card the human may not play, and the human's
// touches: a quick tap or a drag out of the hand plays a playable card, an unplayable one shakes.
#include <string>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vec3.h"
#include "platform/engine/input/PointerHandlers.h"
#include "rules/Card.h"

namespace platform {
class Image;
}

namespace flow {

class GameModule_Belote;

class CardInstance : public platform::Component,
                     public platform::PointerDownHandler,
                     public platform::PointerUpHandler,
                     public platform::PointerClickHandler,
                     public platform::BeginDragHandler,
                     public platform::DragHandler,
                     public platform::EndDragHandler {
public:
    static constexpr float kCardWidth = 160;
    static constexpr float kCardHeight = 249;
    static constexpr double kLongestTap = 0.3;  // real seconds between press and release
    // The trump tint, a light cream.
    static constexpr platform::Color kTrumpTint{0.9764706f, 0.9098039f, 0.74509805f, 1};

    // The element name of a card's object ("Card_s14"), which scripted players tap and drag.
    static std::string ObjectName(const rules::Card& card);
    // Makes the card's object face down under `parent`.
    static CardInstance* Create(platform::Element& parent, const rules::Card& card, GameModule_Belote& table);

    std::string_view KindName() const override { return "CardInstance"; }

    rules::Card card;
    int owner = -1;
    bool isShowingCardFace = false;
    bool isCanDrop = false;
    bool isEnableDrag = false;
    bool cardMove = false;
    bool isDragging = false;  // the hand is re-fanned around a dragged card
    platform::Vec3 startPosition;
    float startRotation = 0;
    platform::Vec3 startScale{1.2f, 1.2f, 1};
    int startSiblingIndex = 0;

    void ShowReallyCardFace();
    void BackBackCardFace();
    void SetTrumpCard();
    void SetNomalCard();
    void OnMaxCardLight();
    void OffMaxCardLight();
    void EnableClick();
    void DisableClick();
    void UnmoveShake();
    // The glow behind the card in the human's turn: the picture for its place in the hand, or none.
    void SetBackGlow(const char* pictureName);

    int CompareTo(const CardInstance& other) const;
    bool Equals(const CardInstance& anotherCard) const;

    void OnPointerDown(const platform::PointerEvent& event) override;
    void OnPointerUp(const platform::PointerEvent& event) override;
    void OnPointerClick(const platform::PointerEvent& event) override;
    void OnBeginDrag(const platform::PointerEvent& event) override;
    void OnDrag(const platform::PointerEvent& event) override;
    void OnEndDrag(const platform::PointerEvent& event) override;

private:
    bool AcceptsTouch() const;
    void DropEvent();
    void UnlegalDropEvent();
    // The pointer is still low enough to be over the hand (canvas units from the bottom).
    static bool IsPositionInsideRectangle(platform::Vec2 canvasPosition);

    GameModule_Belote* table = nullptr;
    platform::Image* cardImage = nullptr;
    platform::Element* cardLight = nullptr;
    platform::Element* customObj = nullptr;  // the unplayable shade
    platform::Element* backGlow = nullptr;
    bool pressed = false;
};

}  // namespace flow
