/*
 * Picks a position in the sorted legal list while a trick is under way. A seat holding the led
 * suit follows, one with trumps plays the trump rules while the partner is not winning, and the
 * rest discard; following then splits by the number of cards on the table. Void marks and the
 * highest cards still out tell whether a later seat could take the trick. The comparer is fixed at
 * construction from the trump and led suits, so an object serves one trick.
 */
#include "players/decisions/FollowCardAi.h"

#include <cassert>

#include "players/decisions/CardSearch.h"
#include "players/decisions/LegalList.h"
#include "rules/Group.h"
#include "rules/HandCardsSortAlgorithm.h"

namespace players {

using rules::Card;
using rules::CardSuit;

namespace {

int Weakest() {
    return 0;
}
int Strongest(const std::vector<Card>& enableCards) {
    return static_cast<int>(enableCards.size()) - 1;
}

}  // namespace

FollowCardAi::FollowCardAi(const rules::PlayerInfo& seat, const rules::GameController& table)
    : seat(seat), table(table), knowledge(table), strength(table.trumpSuit, table.leadCardSuit) {}

const Card& FollowCardAi::WinningCard() const {
    assert(table.maxCardNow && "the follow rules run with a card on the table");
    return *table.maxCardNow;
}

bool FollowCardAi::PartnerIsWinning() const {
    // Relies on each played card carrying its player's seat as owner, which AiSelectCardToPlay
    // sets for computer seats.
    return WinningCard().owner == PartnerSeat();
}
int FollowCardAi::CardsOnTable() const {
    return static_cast<int>(table.cardsInDropPool.size());
}
int FollowCardAi::NextSeat() const {
    return rules::NextSeatOf(seat.playerID);
}
int FollowCardAi::PartnerSeat() const {
    return rules::PartnerSeatOf(seat.playerID);
}
int FollowCardAi::OwnTrumps() const {
    return OwnTrumpCount(seat, table.trumpSuit);
}
// Cards of the unfinished trick still count as out, so the winning card on the table can itself be
// the master.
int FollowCardAi::LeadSuitMaster() const {
    return knowledge.GetLeaveSuitCardNumberMax(table.leadCardSuit);
}

// Only numbers are compared, which is enough because the callers run when the seat follows the led
// suit.
int FollowCardAi::PositionOfLeadSuitMaster(const std::vector<Card>& enableCards) const {
    const int master = LeadSuitMaster();
    for (std::size_t i = 0; i < enableCards.size(); ++i)
        if (enableCards[i].number == master) return static_cast<int>(i);
    return -1;
}

int FollowCardAi::AiCardSelectToFollow(const std::vector<Card>& enableCards) const {
    if (enableCards.size() == 1) return 0;
    if (seat.handCardInfoDic.ContainsKey(table.leadCardSuit)) return SameSuitCardToFollow(enableCards);
    // Under TA and SA the view has no trump entry, so a seat without the led suit always discards.
    if (seat.handCardInfoDic.ContainsKey(table.trumpSuit) && !PartnerIsWinning())
        return TrumpSuitCardToPlay(enableCards);
    return FreeSuitCardToPlay(enableCards);
}

int FollowCardAi::SameSuitCardToFollow(const std::vector<Card>& enableCards) const {
    switch (CardsOnTable()) {
        case 1:
            return SameSuitCardToFollow_Position2(enableCards);
        case 2:
            return SameSuitCardToFollow_Position3(enableCards);
        case 3:
            return SameSuitCardToFollow_Position4(enableCards);
    }
    assert(false && "following with an empty or full trick");
    return Weakest();
}

int FollowCardAi::SameSuitCardToFollow_Position2(const std::vector<Card>& enableCards) const {
    const int k = static_cast<int>(enableCards.size());
    const CardSuit lead = table.leadCardSuit;
    const CardSuit trump = table.trumpSuit;
    // When following suit, k is the seat's own count of the led suit: if no other card of it is
    // out, the next seat must be void. Without a trump suit the trump questions always answer
    // true.
    const bool nextVoidInLead = knowledge.getPlayerIsNotHasCardSuit(NextSeat(), k, lead);
    const bool nextVoidInTrump = knowledge.getPlayerIsNotHasCardSuit(NextSeat(), OwnTrumps(), trump);
    const bool partnerVoidInLead = knowledge.getPlayerIsNotHasCardSuit(PartnerSeat(), k, lead);
    const bool partnerVoidInTrump = knowledge.getPlayerIsNotHasCardSuit(PartnerSeat(), OwnTrumps(), trump);

    // The next opponent can neither follow nor ruff, so it cannot beat the strongest card.
    if (nextVoidInLead && nextVoidInTrump) return Strongest(enableCards);
    // The next opponent may ruff, but the partner may ruff after it. The cheapest card that beats
    // the current winner goes in, or the weakest when none does.
    if (nextVoidInLead && partnerVoidInLead && !partnerVoidInTrump)
        return CardSearch::FindFirstGreaterOrEqual(enableCards, WinningCard(), strength);
    // A ruff is likely and the partner is not known to be able to answer it, so nothing of value
    // is spent.
    if (nextVoidInLead) return Weakest();
    const int master = PositionOfLeadSuitMaster(enableCards);
    return master >= 0 ? master : Weakest();
}

int FollowCardAi::SameSuitCardToFollow_Position3(const std::vector<Card>& enableCards) const {
    const int k = static_cast<int>(enableCards.size());
    const bool nextVoidInLead = knowledge.getPlayerIsNotHasCardSuit(NextSeat(), k, table.leadCardSuit);
    const bool nextVoidInTrump = knowledge.getPlayerIsNotHasCardSuit(NextSeat(), OwnTrumps(), table.trumpSuit);
    const bool partnerWinning = PartnerIsWinning();

    // One opponent still plays, and it may ruff.
    if (nextVoidInLead && !nextVoidInTrump) return Weakest();
    if (nextVoidInLead) {
        // The last seat can neither follow nor ruff, so this card settles the trick. The list is
        // sorted, so testing its last card tells whether any card wins.
        const bool strongestWins = strength.Compare(enableCards.back(), WinningCard()) > 0;
        return strongestWins || partnerWinning ? Strongest(enableCards) : Weakest();
    }
    if (!partnerWinning) return Weakest();
    if (const int master = PositionOfLeadSuitMaster(enableCards); master >= 0) return master;
    // The partner holds the trick with the master card: feed it.
    return WinningCard().number == LeadSuitMaster() ? Strongest(enableCards) : Weakest();
}

int FollowCardAi::SameSuitCardToFollow_Position4(const std::vector<Card>& enableCards) const {
    // Nobody plays after this seat, so a strong card given to the partner's trick cannot be lost.
    if (PartnerIsWinning()) return Strongest(enableCards);
    if (strength.Compare(enableCards.back(), WinningCard()) > 0) return Strongest(enableCards);
    return Weakest();
}

int FollowCardAi::TrumpSuitCardToPlay(const std::vector<Card>& enableCards) const {
    // Only a trump on top has to be beaten: the search gives the cheapest card that does so, or
    // position 0 when none can.
    if (WinningCard().cardSuit == table.trumpSuit)
        return CardSearch::FindFirstGreaterOrEqual(enableCards, WinningCard(), strength);
    return Weakest();
}

int FollowCardAi::FreeSuitCardToPlay(const std::vector<Card>& enableCards) const {
    if (!PartnerIsWinning()) return Weakest();
    if (CardsOnTable() == 2) return FreeSuitCardToPlay_PartnerMax_Position3(enableCards);
    // With three cards down the partner's lead in the trick can no longer be overturned by a later
    // seat.
    return FreeSuitCardToPlay_Normal(enableCards);
}

int FollowCardAi::FreeSuitCardToPlay_PartnerMax_Position3(const std::vector<Card>& enableCards) const {
    const int k = static_cast<int>(enableCards.size());
    const bool nextVoidInLead = knowledge.getPlayerIsNotHasCardSuit(NextSeat(), k, table.leadCardSuit);
    const bool nextVoidInTrump = knowledge.getPlayerIsNotHasCardSuit(NextSeat(), OwnTrumps(), table.trumpSuit);

    if (nextVoidInLead && nextVoidInTrump) return FreeSuitCardToPlay_Normal(enableCards);
    if (nextVoidInLead) return Weakest();  // the last seat can ruff
    // The last seat may still follow suit, so the partner's card holds for certain only if it is
    // the master; otherwise nothing of value is added.
    return WinningCard().number == LeadSuitMaster() ? FreeSuitCardToPlay_Normal(enableCards) : Weakest();
}

// Looks for a strong discard, one held suit after another in the view's order. A suit can name a
// card, be passed over, or end the search at once.
int FollowCardAi::FreeSuitCardToPlay_Normal(const std::vector<Card>& enableCards) const {
    const int k = static_cast<int>(enableCards.size());
    for (const auto& [suit, heldCards] : seat.handCardInfoDic) {
        // Sorted in a copy, because the seat's view is read-only here and is still being walked.
        std::vector<Card> cards = heldCards;
        rules::HandCardsSortAlgorithm::Sort(cards, strength);
        const int master = knowledge.GetLeaveSuitCardNumberMax(suit);
        const int second = knowledge.GetLeaveSuitCardNumberSeconds(suit);

        int chosen = -1;
        if (cards.size() >= 2) {
            const Card& highest = cards[cards.size() - 1];
            const Card& nextHighest = cards[cards.size() - 2];
            // In a plain suit with ace and ten as the two highest still out, holding both throws
            // the ace, since the ten then becomes master. Holding ace and king throws the king and
            // keeps the ace.
            if (highest.number == master && nextHighest.number == second)
                chosen = PositionOf(enableCards, highest);
            else if (highest.number == master)
                chosen = PositionOf(enableCards, nextHighest);
            else
                continue;
        } else {
            // A lone card that is not the master, with the second-highest card out not a ten, ends
            // the whole search: the answer is the strongest legal card below the winning one.
            // Starting at k - 2 leaves the top card of the list out of it.
            const Card& only = cards.front();
            // The second number is 0 when this is the last card of its suit still out, so such a
            // card passes the test and is thrown.
            if (only.number == master && second != 10)
                chosen = PositionOf(enableCards, only);
            else if (second == 10)
                continue;  // the ten of this suit is still out: keep the suit
            else
                return CardSearch::FindFirstLowerOrEqual(enableCards, k - 2, WinningCard(), strength);
        }
        // A negative position means the chosen card is not in the legal list, so the next suit
        // gets its turn.
        if (chosen >= 0) return chosen;
    }
    // No suit settled it, so the search covers the full list, top card included, and falls back to
    // position 0.
    return CardSearch::FindFirstLowerOrEqual(enableCards, k - 1, WinningCard(), strength);
}

}  // namespace players
