/*
 * Builds a card's element with its picture layers and turns the human's pointer events into calls
 * on the table, which decides what a chosen card leads to. The touch handlers share their state: a
 * press sets isEnableDrag, without which no drag starts, and cardMove marks a running drag so that
 * presses and clicks leave the card alone. isCanDrop, switched by EnableClick and DisableClick,
 * decides between playing the card and shaking it. The start fields taken when a drag begins bring
 * back a card that is let go over the hand.
 */
#include "flow/table/CardInstance.h"

#include "flow/table/GameModule_Belote.h"
#include "platform/engine/Element.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/input/PointerEvent.h"
#include "platform/time/TweenManager.h"
#include "rules/GameController.h"
#include "shell/themes/SpriteManger.h"

namespace flow {

std::string CardInstance::ObjectName(const rules::Card& card) {
    return "Card_" + card.Name();
}

CardInstance* CardInstance::Create(platform::Element& parent, const rules::Card& card, GameModule_Belote& table) {
    platform::Element* element = parent.CreateChild(ObjectName(card));
    element->SetSizeDelta({kCardWidth, kCardHeight});
    element->AddComponent<platform::Image>();
    // The highlight frame lies behind the face's edges; the shade covers the face.
    platform::Element* light = element->CreateChild("Light");
    light->SetSizeDelta({kCardWidth + 26, kCardHeight + 26});
    auto* lightImage = light->AddComponent<platform::Image>();
    lightImage->SetSprite(themes::SpriteManger::GetInterfaceSprite("CardBackLight_Single"));
    lightImage->SetColor({1, 0.85f, 0.3f, 1});
    // The frame is 186 by 275 and reaches past the card, so it must take no raycasts, or touches
    // beside the card would count as touches on it.
    lightImage->SetRaycastTarget(false);
    light->SetActive(false);
    light->SetAsFirstSibling();
    platform::Element* glow = element->CreateChild("BackGlow");
    glow->SetSizeDelta({kCardWidth * 1.25f, kCardHeight * 1.16f});
    glow->AddComponent<platform::Image>()->SetRaycastTarget(false);
    glow->SetActive(false);
    // Light went to the front before, so the final order is BackGlow, Light, Shade.
    glow->SetAsFirstSibling();
    platform::Element* shade = element->CreateChild("Shade");
    shade->Stretch();
    auto* shadeImage = shade->AddComponent<platform::Image>();
    shadeImage->SetColor({0.05f, 0.05f, 0.08f, 0.45f});
    shadeImage->SetRaycastTarget(false);
    shade->SetActive(false);

    auto* instance = element->AddComponent<CardInstance>();
    instance->card = card;
    instance->table = &table;
    instance->cardImage = element->GetComponent<platform::Image>();
    instance->cardLight = light;
    instance->customObj = shade;
    instance->backGlow = glow;
    // Comes after the layer pointers are set, because turning the card down uses the image, the
    // shade and the highlight.
    instance->BackBackCardFace();
    return instance;
}

// The tint needs a fixed trump of this suit and the table's play tint; otherwise the colour is
// reset, so calling this again after any of them changed brings the tint up to date.
void CardInstance::ShowReallyCardFace() {
    isShowingCardFace = true;
    cardImage->SetSprite(themes::SpriteManger::GetCardFaceSprite(card.Name()));
    const rules::GameController& game = rules::GameController::GetInstance();
    if (game.hasTrumpCard && game.trumpSuit == card.cardSuit && table && table->PlayTint())
        SetTrumpCard();
    else
        SetNomalCard();
}

// Shade, tint and highlight go with the face, so a back looks the same whatever the card is.
void CardInstance::BackBackCardFace() {
    isShowingCardFace = false;
    customObj->SetActive(false);
    cardImage->SetSprite(themes::SpriteManger::GetCardBackSprite());
    SetNomalCard();
    OffMaxCardLight();
}

void CardInstance::SetTrumpCard() {
    cardImage->SetColor(kTrumpTint);
}
void CardInstance::SetNomalCard() {
    cardImage->SetColor(platform::Color::White());
}
void CardInstance::OnMaxCardLight() {
    cardLight->SetActive(true);
}
void CardInstance::OffMaxCardLight() {
    cardLight->SetActive(false);
}

void CardInstance::EnableClick() {
    customObj->SetActive(false);
    isCanDrop = true;
}

void CardInstance::DisableClick() {
    // Only a face is shaded. A card lying face down becomes unplayable without showing it, and
    // turning it up later adds no shade until this is called again.
    customObj->SetActive(isShowingCardFace);
    isCanDrop = false;
}

void CardInstance::UnmoveShake() {
    platform::Element& e = GetElement();
    // During a drag the resting place is where the drag began. From x = 100 the card goes to 90,
    // 110 and back to 100 in 0.15 s.
    const platform::Vec3 at = cardMove ? startPosition : e.LocalPosition();
    platform::TweenSequence shake = platform::Tweens().NewSequence();
    shake.Append(platform::LocalMoveTo(e, {at.x - 10, at.y, at.z}, 0.05));
    shake.Append(platform::LocalMoveTo(e, {at.x + 10, at.y, at.z}, 0.05));
    shake.Append(platform::LocalMoveTo(e, at, 0.05));
    shake.SetTarget(&e).SetLink(e.Watch());
}

void CardInstance::SetBackGlow(const char* pictureName) {
    if (!pictureName) {
        backGlow->SetActive(false);
        return;
    }
    backGlow->GetComponent<platform::Image>()->SetSprite(themes::SpriteManger::GetInterfaceSprite(pictureName));
    backGlow->SetActive(true);
}

int CardInstance::CompareTo(const CardInstance& other) const {
    return card.CompareTo(other.card);
}

bool CardInstance::Equals(const CardInstance& anotherCard) const {
    return card.cardSuit == anotherCard.card.cardSuit && card.indexInCardsList == anotherCard.card.indexInCardsList &&
           card.number == anotherCard.card.number;
}

// A played card has owner -1, so it fails here even while the table still takes touches for the
// hand.
bool CardInstance::AcceptsTouch() const {
    return owner == 0 && table && table->HandAcceptsTouches();
}

bool CardInstance::IsPositionInsideRectangle(platform::Vec2 canvasPosition) {
    return canvasPosition.y < GameModule_Belote::kHandAreaHeight;
}

// The press feedback: the card rises a little under the finger and settles back on release.
void CardInstance::OnPointerDown(const platform::PointerEvent&) {
    if (!AcceptsTouch() || cardMove) return;
    pressed = true;
    isEnableDrag = true;
    platform::Element& e = GetElement();
    platform::Tweens().Kill(&e);
    platform::ScaleTo(e, {1.28f, 1.28f, 1}, 0.08).SetRealTime();
}

void CardInstance::OnPointerUp(const platform::PointerEvent&) {
    if (!pressed) return;
    pressed = false;
    isEnableDrag = false;
    // A card that has left the hand no longer has owner 0 and is being scaled for the trick, so
    // the release must not bring it back to the hand's size.
    if (!cardMove && owner == 0) platform::ScaleTo(GetElement(), startScale, 0.08).SetRealTime();
}

void CardInstance::OnPointerClick(const platform::PointerEvent& event) {
    if (cardMove || !AcceptsTouch()) return;
    table->CloseHint();
    if (!isCanDrop) {
        UnlegalDropEvent();
        return;
    }
    // The time limit counts only for playing: a press of 0.3 s still plays, a longer one does
    // nothing, while an unplayable card shakes however long it was held.
    if (event.PressDuration() <= kLongestTap) DropEvent();
}

void CardInstance::OnBeginDrag(const platform::PointerEvent&) {
    if (!AcceptsTouch() || !isEnableDrag) return;
    table->CloseHint();
    // cardMove stays false here, so the rest of this gesture moves nothing and its end plays
    // nothing.
    if (!isCanDrop) {
        UnlegalDropEvent();
        return;
    }
    cardMove = true;
    table->OnDragingHandCardsMove(*this, true);
    platform::Element& e = GetElement();
    startPosition = e.LocalPosition();
    startRotation = e.Rotation();
    startSiblingIndex = e.SiblingIndex();
    platform::Tweens().Kill(&e);
    e.SetRotation(0);
    e.SetAsLastSibling();
}

void CardInstance::OnDrag(const platform::PointerEvent& event) {
    // A second finger freezes the card where it is; the drag itself goes on.
    if (!cardMove || event.fingerCount > 1) return;
    platform::Element& e = GetElement();
    if (platform::Element* parent = e.Parent()) {
        const platform::Vec2 local = parent->WorldToLocal(event.position);
        e.SetLocalPosition({local.x, local.y, 0});
    }
}

void CardInstance::OnEndDrag(const platform::PointerEvent& event) {
    if (!cardMove) return;
    cardMove = false;
    // A drag that outlasts the table's permission is taken back too, wherever the card is let go.
    if (IsPositionInsideRectangle(event.position) || !AcceptsTouch()) {
        platform::Element& e = GetElement();
        e.SetSiblingIndex(startSiblingIndex);
        platform::LocalMoveTo(e, startPosition, 0.5);
        platform::RotateTo(e, startRotation, 0.5);
        platform::ScaleTo(e, startScale, 0.5);
        table->OnDragingHandCardsMove(*this, false);
        return;
    }
    DropEvent();
}

void CardInstance::DropEvent() {
    // Cleared before the table takes over, so a release arriving later starts no scaling against
    // that of the played card.
    pressed = false;
    table->OnHumanCardChosen(*this);
}

void CardInstance::UnlegalDropEvent() {
    table->OnHumanIllegalCard(*this);
    UnmoveShake();
}

}  // namespace flow
