// The table screen's cards: the deck pile, the flights into the hands, the fans, the played cards,
// the winning-card highlight, the collection of a trick and the human's touches.
#include <algorithm>
#include <cmath>

#include "flow/table/CardInstance.h"
#include "flow/table/GameModule_Belote.h"
#include "flow/table/HandFan.h"
#include "flow/table/HumanSeatInput.h"
#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/components/Text.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/TweenManager.h"
#include "rules/CardStrength.h"
#include "rules/GameController.h"
#include "rules/PlayerController.h"
#include "shell/settings/GameConst.h"
#include "shell/ui/SoundManager.h"

namespace flow {
namespace {

// In canvas units on both axes: the card at index 31 sits 31 * 0.4 = 12.4 right of and above the
// first.
constexpr float kPileStep = 0.4f;  // the slant of the deck pile, per card
constexpr float kPileScale = 0.8f;
constexpr float kHandScale = 1.2f;
constexpr float kTrickScale = 0.95f;

rules::PlayerInfo* SeatInfo(int seat) {
    return rules::PlayerController::GetInstance().GetPlayer(seat);
}

}  // namespace

platform::Element* GameModule_Belote::HandArea(int seat) const {
    return seat >= 0 && seat < 4 ? seats[static_cast<std::size_t>(seat)].hand : nullptr;
}

// Objects are keyed by deck index. Null is a normal result: a collected card leaves the map while
// its object is still flying.
CardInstance* GameModule_Belote::FindCard(const rules::Card& card) const {
    auto it = cards.find(card.indexInCardsList);
    return it == cards.end() ? nullptr : it->second;
}

// Builds the pile in plain deck order, all 32 cards; StackPile puts it in the order of the shuffle
// afterwards. Without a pile element the map stays empty and later lookups find nothing.
void GameModule_Belote::CreateCards() {
    ClearCards();
    if (!deckPile) return;
    for (int index = 0; index < rules::Card::kDeckSize; ++index) {
        CardInstance* card = CardInstance::Create(*deckPile, rules::Card::FromDeckIndex(index), *this);
        platform::Element& e = card->GetElement();
        e.SetLocalPosition({kPileStep * index, kPileStep * index, 0});
        e.SetLocalScale({kPileScale, kPileScale, 1});
        cards[index] = card;
    }
}

// Each card is sent to the bottom in turn, so the earliest in the list ends highest: 5, 9, 2 gives
// the child order 2, 9, 5, with 5 drawn last. Positions are then set again from the child order,
// because the slant belongs to the place in the pile and not to the card.
void GameModule_Belote::StackPile(const std::vector<int>& shuffled) {
    // The next card to deal is drawn on top, the last one at the bottom.
    for (int index : shuffled)
        if (auto it = cards.find(index); it != cards.end()) it->second->GetElement().SetAsFirstSibling();
    if (!deckPile) return;
    for (std::size_t i = 0; i < deckPile->ChildCount(); ++i)
        deckPile->Child(i)->SetLocalPosition({kPileStep * static_cast<float>(i), kPileStep * static_cast<float>(i), 0});
}

// Collects through the parents and not through the map, since cards flying to a trick's winner
// have left the map but still hang under that seat's root. Every child of these parents goes,
// whatever it is.
void GameModule_Belote::ClearCards() {
    std::vector<platform::Element*> doomed;
    auto collect = [&doomed](platform::Element* parent) {
        if (!parent) return;
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) doomed.push_back(parent->Child(i));
    };
    for (SeatWidgets& s : seats) {
        collect(s.hand);
        collect(s.drop);
        collect(s.root);
    }
    collect(deckPile);
    // Destroying starts only when the list is complete, so no child list is walked while it
    // shrinks. Tweens are killed first so none goes on moving a destroyed element.
    for (platform::Element* e : doomed) {
        platform::Tweens().Kill(e);
        e->Destroy();
    }
    cards.clear();
}

// The rules' hand list gives the order, the parent check gives the membership: a card listed for
// the seat but still in the pile, or already moved to the table, is left out. Callers that
// reparent a card therefore change this result at once.
std::vector<CardInstance*> GameModule_Belote::Hand(int seat) const {
    std::vector<CardInstance*> hand;
    const rules::PlayerInfo* info = SeatInfo(seat);
    platform::Element* area = HandArea(seat);
    if (!info || !area) return hand;
    for (const rules::Card& card : info->handCards)
        if (CardInstance* object = FindCard(card); object && object->GetElement().Parent() == area)
            hand.push_back(object);
    return hand;
}

// Lays the hand out by its list order. A left-out card takes no slot, so with one of eight cards
// dragged the other seven close up as a hand of seven. Zero or negative seconds place the cards
// immediately.
void GameModule_Belote::FanHand(int seat, double seconds, const CardInstance* leaveOut) {
    std::vector<CardInstance*> hand = Hand(seat);
    if (leaveOut) hand.erase(std::remove(hand.begin(), hand.end(), leaveOut), hand.end());
    const int n = static_cast<int>(hand.size());
    for (int i = 0; i < n; ++i) {
        platform::Element& e = hand[static_cast<std::size_t>(i)]->GetElement();
        const FanSlot slot = HandFanSlot(seat, n, i);
        e.SetSiblingIndex(i);
        // Stops an earlier flight, which would otherwise pull the card towards its old slot.
        platform::Tweens().Kill(&e);
        if (seconds <= 0) {
            e.SetLocalPosition(slot.position);
            e.SetRotation(slot.rotation);
            e.SetLocalScale({kHandScale, kHandScale, 1});
            continue;
        }
        platform::LocalMoveTo(e, slot.position, seconds).SetEase(platform::EaseType::OutQuad);
        platform::RotateTo(e, slot.rotation, seconds).SetEase(platform::EaseType::OutQuad);
        platform::ScaleTo(e, {kHandScale, kHandScale, 1}, seconds);
    }
    // The dragged card goes above its neighbours, whose sibling indices were just set.
    if (leaveOut) const_cast<CardInstance*>(leaveOut)->GetElement().SetAsLastSibling();
}

void GameModule_Belote::LayComputerHandsInListOrder() {
    for (int seat = 1; seat < 4; ++seat) FanHand(seat, 0);
}

// The rules' hand must already list the card: Hand() below finds only listed cards, and an
// unlisted one would be reparented but never fly to a slot. Reparenting comes before that call for
// the same reason.
void GameModule_Belote::GiveCard(int seat, const rules::Card& dealt, bool turnedCard) {
    CardInstance* card = FindCard(dealt);
    platform::Element* area = HandArea(seat);
    if (!card || !area) return;
    card->owner = seat;
    platform::Element& e = card->GetElement();
    platform::Tweens().Kill(&e);
    e.SetParent(*area, true);
    e.SetAsLastSibling();

    // The others of the hand make room; the new card flies to its own place.
    std::vector<CardInstance*> hand = Hand(seat);
    const int n = static_cast<int>(hand.size());
    for (int i = 0; i < n; ++i) {
        CardInstance* other = hand[static_cast<std::size_t>(i)];
        platform::Element& o = other->GetElement();
        const FanSlot slot = HandFanSlot(seat, n, i);
        if (other != card) {
            o.SetSiblingIndex(i);
            platform::LocalMoveTo(o, slot.position, 0.7).SetEase(platform::EaseType::OutQuad);
            platform::RotateTo(o, slot.rotation, 0.7).SetEase(platform::EaseType::OutQuad);
            continue;
        }
        // The human's cards leave the pile face down and turn up on the way, except the turned
        // card, which already shows its face. At the other seats only the turned card flips, back
        // to face down.
        const bool flips = seat == 0 ? !turnedCard : turnedCard;
        const double flight = seat == 2 && turnedCard ? 0.1 : (flips ? 0.5 : 0.7);
        platform::LocalMoveTo(e, slot.position, flight).SetEase(platform::EaseType::OutCubic);
        platform::RotateTo(e, slot.rotation, flips ? 0.5 : 0.7).SetEase(platform::EaseType::OutCubic);
        platform::TweenSequence grow = platform::Tweens().NewSequence();
        // The card narrows to zero width in 0.2 s, changes its picture while nothing of it can be
        // seen, then widens in 0.3 s. The 0.5 s total matches the rotation of a flipping card.
        if (flips) {
            grow.Append(platform::ScaleTo(e, {0, e.LocalScale().y, 1}, 0.2));
            const platform::LifeWatch alive = card->Watch();
            grow.AppendCallback([card, alive, seat] {
                if (platform::Expired(alive)) return;
                if (seat == 0)
                    card->ShowReallyCardFace();
                else
                    card->BackBackCardFace();
            });
        }
        grow.Append(platform::ScaleTo(e, {kHandScale, kHandScale, 1}, 0.3));
        grow.SetTarget(&e).SetLink(e.Watch());
        // The card is already the last sibling, so it needs an index only when the list puts it
        // further in.
        if (i != n - 1) e.SetSiblingIndex(i);
    }
}

void GameModule_Belote::SelectTrumpCardAni(const rules::Card& turned) {
    CardInstance* card = FindCard(turned);
    if (!card) return;
    platform::Element& e = card->GetElement();
    e.SetAsLastSibling();
    platform::Tweens().Kill(&e);
    // Kept now because the height is 0 by the time the second half is built up again. A card at
    // the pile's 0.8 ends at 0.8 * 1.15 = 0.92.
    const platform::Vec3 scale = e.LocalScale();
    platform::TweenSequence turn = platform::Tweens().NewSequence();
    // This flip closes the height, not the width as in the dealing flight, and the picture changes
    // at zero height.
    turn.Append(platform::ScaleTo(e, {scale.x, 0, 1}, halfTime + delayTime));
    const platform::LifeWatch alive = card->Watch();
    turn.AppendCallback([card, alive] {
        if (!platform::Expired(alive)) card->ShowReallyCardFace();
    });
    turn.Append(platform::ScaleTo(e, {scale.x * 1.15f, scale.y * 1.15f, 1}, 0.2));
    turn.Join(platform::RotateTo(e, -15, 0.2));
    turn.SetTarget(&e).SetLink(e.Watch());
}

// Only adds the tint: cards of a suit marked earlier keep theirs until ClearHandMark.
void GameModule_Belote::MarkHandSuit(rules::CardSuit suit) {
    markedSuit = suit;
    for (CardInstance* card : Hand(0))
        if (card->card.cardSuit == suit) card->SetTrumpCard();
}

void GameModule_Belote::ClearHandMark() {
    markedSuit.reset();
    for (CardInstance* card : Hand(0)) card->SetNomalCard();
}

// Turns the whole human hand face up in list order and leaves every card unplayable; the legal
// cards are opened later, in the human's turn.
void GameModule_Belote::ArrangeHumanHand(bool tintTrumps) {
    SetPlayTint(tintTrumps);
    for (CardInstance* card : Hand(0)) {
        card->ShowReallyCardFace();
        card->isCanDrop = false;
    }
    FanHand(0, 0.3);
}

// The state is remembered so that a drag can redraw the glow around the smaller hand. A left-out
// card loses its own glow, and the end pictures move to the cards now at the ends.
void GameModule_Belote::ShowUpGamerHandCards(bool on, CardInstance* leaveOut) {
    handGlowing = on;
    std::vector<CardInstance*> hand = Hand(0);
    if (leaveOut) {
        hand.erase(std::remove(hand.begin(), hand.end(), leaveOut), hand.end());
        leaveOut->SetBackGlow(nullptr);
    }
    const std::size_t n = hand.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The single card is tested first, since it is also at index 0 and would get the left end.
        // Three cards get Left, Middle, Right.
        const char* picture = n == 1       ? "CardBackLight_Single"
                              : i == 0     ? "CardBackLight_Left"
                              : i == n - 1 ? "CardBackLight_Right"
                                           : "CardBackLight_Middle";
        hand[i]->SetBackGlow(on ? picture : nullptr);
    }
}

// Pushes the cards of the other seats 5 units when a new one lands. Rotation is in degrees, and
// the up direction of a card turned by r is (-sin r, cos r): at 0 it moves up, at 90 it moves
// left.
void GameModule_Belote::CardsDropPoolAnim(int dropCardPlayerIndex) {
    for (int seat = 0; seat < 4; ++seat) {
        platform::Element* drop = seats[static_cast<std::size_t>(seat)].drop;
        if (seat == dropCardPlayerIndex || !drop) continue;
        for (std::size_t i = 0; i < drop->ChildCount(); ++i) {
            platform::Element& card = *drop->Child(i);
            const float radians = card.Rotation() * 3.14159265f / 180.0f;
            const platform::Vec3 at = card.LocalPosition();
            // Along the card's own upward direction.
            platform::LocalMoveTo(card, {at.x - 5 * std::sin(radians), at.y + 5 * std::cos(radians), at.z}, 0.5);
        }
    }
}

void GameModule_Belote::OnHumanCardChosen(CardInstance& card) {
    if (human) human->HumanPlays(card.card);
}

// Explains a refused card: shades the hand to the legal cards and picks a hint from what those
// cards are. With tips off neither happens.
void GameModule_Belote::OnHumanIllegalCard(CardInstance& card) {
    (void)card;
    if (!shell::GameConst::GetInstance().tipsOpen) return;
    rules::GameController& game = rules::GameController::GetInstance();
    rules::PlayerInfo* seat = SeatInfo(0);
    if (!seat) return;
    const std::vector<rules::Card> legal = seat->mySimpleAI().LimitHandCards(game);
    LimitGamerHandCardsShow(legal);
    const rules::CardSuit trump = game.trumpSuit;
    const bool anyTrump =
        std::any_of(legal.begin(), legal.end(), [trump](const rules::Card& c) { return rules::IsTrumpCard(c, trump); });
    // The card was refused and no trump is legal, so the lead suit has to be followed; the hint
    // names it. A lead value outside the four suits shows no hint.
    if (!anyTrump) {
        static constexpr const char* SuitKeys[4] = {"HintSuitSpade", "HintSuitHeart", "HintSuitClub",
                                                    "HintSuitDiamond"};
        const int lead = static_cast<int>(game.leadCardSuit);
        if (lead >= 0 && lead < 4) ShowHint(Localized(SuitKeys[lead]), 2);
        return;
    }
    // Example with hearts as trumps, spades led and no spade in hand: if a spade is winning, a
    // heart beats it and the hint is HintCut. If a heart is winning, a higher legal heart gives
    // HintHigherOvercut, and only lower ones give HintDiscardTrump.
    bool beats = false;
    bool winnerIsTrump = false;
    if (game.maxCardNow) {
        const int best = rules::TrickStrength(*game.maxCardNow, trump, game.leadCardSuit);
        winnerIsTrump = rules::IsTrumpCard(*game.maxCardNow, trump);
        beats = std::any_of(legal.begin(), legal.end(), [&](const rules::Card& c) {
            return rules::TrickStrength(c, trump, game.leadCardSuit) > best;
        });
    }
    const char* key = !beats ? "HintDiscardTrump" : winnerIsTrump ? "HintHigherOvercut" : "HintCut";
    ShowHint(Localized(key), 2);
}

// At the end of the drag nothing is left out, so the same call fans the card back into its slot.
// The glow is redrawn only if it was on.
void GameModule_Belote::OnDragingHandCardsMove(CardInstance& card, bool isDrag) {
    for (CardInstance* c : Hand(0)) c->isDragging = isDrag;
    FanHand(0, 0.5, isDrag ? &card : nullptr);
    if (handGlowing) ShowUpGamerHandCards(true, isDrag ? &card : nullptr);
}

// ---- rules::TableView ----

void GameModule_Belote::LimitGamerHandCardsShow(const std::vector<rules::Card>& enableHandCards) {
    for (CardInstance* card : Hand(0)) {
        const bool legal =
            std::find(enableHandCards.begin(), enableHandCards.end(), card->card) != enableHandCards.end();
        if (legal)
            card->EnableClick();
        else
            card->DisableClick();
    }
}

void GameModule_Belote::OnCardDropped(int seat, const rules::Card& played) {
    // Counted before the lookups, so the count goes up even when no object can be moved.
    ++droppedCount;
    CardInstance* card = FindCard(played);
    if (!card || seat < 0 || seat > 3) return;
    SeatWidgets& s = seats[static_cast<std::size_t>(seat)];
    if (!s.drop) return;
    platform::Element& e = card->GetElement();
    platform::Tweens().Kill(&e);
    card->cardMove = false;
    // From here Hand() no longer returns this card, which the shading loop and the closing fan
    // below rely on.
    e.SetParent(*s.drop, true);
    e.SetAsLastSibling();
    card->ShowReallyCardFace();
    card->EnableClick();  // no shade on the table
    // Cleared after EnableClick, so the flag ends false whatever that call sets.
    card->isCanDrop = false;
    card->owner = -1;  // no more touches
    card->SetBackGlow(nullptr);
    // The card comes to rest at a slant that looks thrown (a stream of its own: never the deals').
    static constexpr float Slant[4][2] = {{-15, 15}, {60, 120}, {-30, 30}, {-120, -60}};
    const float angle = platform::GameRandom().Range(Slant[seat][0], Slant[seat][1]);
    platform::LocalMoveTo(e, {0, 0, 0}, 0.5).SetEase(platform::EaseType::OutCubic);
    platform::RotateTo(e, angle, seat == 0 ? 0.3 : 0.5).SetEase(platform::EaseType::OutCubic);
    // The push of the other cards starts when this scaling ends, for seat 0 after 0.3 s while the
    // card is still sliding. The watch covers a table destroyed before then.
    platform::ScaleTo(e, kTrickScale, seat == 0 ? 0.3 : 0.5)
        .SetEase(platform::EaseType::OutCubic)
        .OnComplete([this, seat, alive = Watch()] {
            if (!platform::Expired(alive)) CardsDropPoolAnim(seat);
        });
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::DropCard);
    // Until the human's next turn no card of the hand can be played, and each shows it.
    if (seat == 0) {
        for (CardInstance* c : Hand(0)) c->DisableClick();
        ShowUpGamerHandCards(false);
    }
    FanHand(seat, 0.5);
}

// The old light goes off before the new one comes on, so a card that is both ends up lit.
void GameModule_Belote::OnMaxCardChanged(const std::optional<rules::Card>& previous, const rules::Card& now) {
    if (previous)
        if (CardInstance* card = FindCard(*previous)) card->OffMaxCardLight();
    if (CardInstance* card = FindCard(now)) card->OnMaxCardLight();
}

void GameModule_Belote::CollectCardsAndScoringRound(const std::vector<rules::Card>& trick, int oldScore, int nowScore,
                                                    int playerIndex) {
    ++collectedCount;
    UpdatePreviousRoundCards(trick);
    // Runs before the seat's root is looked up, so the score is counted even when there is nowhere
    // to fly the cards.
    CountScore(rules::GroupOfSeat(playerIndex) == rules::Group::US ? usNowScore : theirNowScore, oldScore, nowScore);
    platform::Element* root =
        playerIndex >= 0 && playerIndex < 4 ? seats[static_cast<std::size_t>(playerIndex)].root : nullptr;
    if (!root) return;
    for (const rules::Card& played : trick) {
        CardInstance* card = FindCard(played);
        if (!card) continue;
        // Leaves the map before the flight, so no lookup returns an object that is about to be
        // destroyed. The flight takes 0.2 + 0.35 = 0.55 s, and the object destroys itself at its
        // end.
        cards.erase(played.indexInCardsList);
        platform::Element& e = card->GetElement();
        card->OffMaxCardLight();
        platform::Tweens().Kill(&e);
        e.SetParent(*root, true);
        platform::TweenSequence fly = platform::Tweens().NewSequence();
        // The full trick has been on view for a second already; it leaves before the next lead lands.
        fly.AppendInterval(0.2);
        fly.Append(platform::LocalMoveTo(e, {0, 0, 0}, 0.35).SetEase(platform::EaseType::InQuad));
        fly.Join(platform::ScaleTo(e, 0.4f, 0.35));
        platform::Element* doomed = &e;
        fly.AppendCallback([doomed] { doomed->Destroy(); });
        fly.SetTarget(&e).SetLink(e.Watch());
    }
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::GetCardTrick);
}

// Trades the places of two cards at once, without a flight. Only the objects change here; the
// rules' hand lists must be swapped as well, or Hand() drops both cards for having the wrong
// parent.
void GameModule_Belote::SwapCardObjects(const rules::Card& cardA, const rules::Card& cardB) {
    CardInstance* a = FindCard(cardA);
    CardInstance* b = FindCard(cardB);
    if (!a || !b || !a->GetElement().Parent() || !b->GetElement().Parent()) return;
    platform::Element& ea = a->GetElement();
    platform::Element& eb = b->GetElement();
    platform::Element* parentA = ea.Parent();
    platform::Element* parentB = eb.Parent();
    // Everything is read before the first change, because moving one card would overwrite what the
    // other still needs.
    const platform::Vec3 posA = ea.LocalPosition(), posB = eb.LocalPosition();
    const float rotA = ea.Rotation(), rotB = eb.Rotation();
    const int orderA = ea.SiblingIndex(), orderB = eb.SiblingIndex();
    std::swap(a->owner, b->owner);
    ea.SetParent(*parentB);
    eb.SetParent(*parentA);
    ea.SetLocalPosition(posB);
    eb.SetLocalPosition(posA);
    ea.SetRotation(rotB);
    eb.SetRotation(rotA);
    ea.SetSiblingIndex(orderB);
    eb.SetSiblingIndex(orderA);
    // The owners are already swapped, so the picture follows the new seat: a card coming to seat 0
    // turns face up, and the one it gives away turns face down.
    for (CardInstance* c : {a, b}) {
        if (c->owner == 0)
            c->ShowReallyCardFace();
        else
            c->BackBackCardFace();
    }
}

}  // namespace flow
