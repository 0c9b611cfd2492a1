/*
 * Turns one finished deal into a single line of JSON. ToJsonLine builds the object from top to
 * bottom with the small helpers, which turn cards, hands and calls into JSON values. The ordered
 * JSON type keeps keys in the order they are inserted, so moving a statement moves its key in the
 * output. Which keys appear depends on the game mode and on whether the deal was thrown in.
 */
#include "flow/round/DealRecord.h"

#include <nlohmann/json.hpp>

namespace flow {
namespace {

using Json = nlohmann::ordered_json;

Json Cards(const std::vector<rules::Card>& cards) {
    Json list = Json::array();
    for (const rules::Card& card : cards) list.push_back(card.Name());
    return list;
}

Json Hands(const std::vector<std::vector<rules::Card>>& hands) {
    Json list = Json::array();
    for (const auto& hand : hands) list.push_back(Cards(hand));
    return list;
}

Json Announce(rules::BeloteCall call) {
    switch (call) {
        case rules::BeloteCall::Belote: return "belote";
        case rules::BeloteCall::Rebelote: return "rebelote";
        case rules::BeloteCall::None: break;
    }
    // Becomes a JSON null, so a play without an announcement still carries its announce key.
    return nullptr;
}

Json Call(const RecordedCall& recorded) {
    Json call = {{"seat", recorded.seat}, {"call", std::string(rules::CallKindName(recorded.call.kind))}};
    // Suit and level are left out when the call has none, so a reader must test for the keys.
    if (recorded.call.suit != rules::CardSuit::Default) call["suit"] = SuitCode(recorded.call.suit);
    if (recorded.call.kind == rules::CallKind::Bid) call["level"] = rules::BidScoreValue(recorded.call.level);
    return call;
}

}  // namespace

const char* SuitCode(rules::CardSuit suit) {
    switch (suit) {
        case rules::CardSuit::Spade: return "s";
        case rules::CardSuit::Heart: return "h";
        case rules::CardSuit::Club: return "c";
        case rules::CardSuit::Diamond: return "d";
        case rules::CardSuit::TA: return "TA";
        case rules::CardSuit::SA: return "SA";
        case rules::CardSuit::Default: break;
    }
    // A deal without a trump suit is written as an empty string, not null.
    return "";
}

std::string DealRecord::ToJsonLine() const {
    const bool coinche = mode == platform::GameMode::Coinche;
    Json line;
    line["deal"] = deal;
    line["mode"] = coinche ? "coinche" : "belote";
    line["first"] = first;
    // A belote deal records the hands at selection and the turned card, null if there was none; a
    // coinche deal records the hands at the auction instead.
    if (!coinche) {
        line["selection_hands"] = Hands(selectionHands);
        line["turned"] = turned ? Json(turned->Name()) : Json(nullptr);
    } else {
        line["auction_hands"] = Hands(auctionHands);
    }
    Json callList = Json::array();
    for (const RecordedCall& call : calls) callList.push_back(Call(call));
    line["calls"] = std::move(callList);
    // A thrown-in deal has no play, so it ends after its calls with only the computer seats added.
    if (thrownIn) {
        line["thrown_in"] = true;
    } else {
        line["hands"] = Hands(hands);
        line["exchanged"] = exchanged;
        line["trump"] = SuitCode(trump);
        line["taker"] = taker;
        if (coinche) {
            line["bid"] = rules::BidScoreValue(bid);
            line["coinched"] = coinched;
            line["surcoinched"] = surcoinched;
        }
        Json playList = Json::array();
        for (const RecordedPlay& play : plays)
            playList.push_back(
                {{"seat", play.seat}, {"card", play.card.Name()}, {"legal", Cards(play.legal)}, {"announce", Announce(play.announce)}});
        line["plays"] = std::move(playList);
        Json trickList = Json::array();
        for (const RecordedTrick& trick : tricks) trickList.push_back({{"winner", trick.winner}, {"points", trick.points}});
        line["tricks"] = std::move(trickList);
    }
    line["computer_seats"] = computerSeats;
    if (!thrownIn) {
        line["result"] = {{"us_round", result.usRound},       {"them_round", result.themRound},
                          {"us_belote", result.usBelote},     {"them_belote", result.themBelote},
                          {"us_gain", result.usGain},         {"them_gain", result.themGain},
                          {"pool_before", result.poolBefore}, {"pool_after", result.poolAfter}};
    }
    // Called without an indent, dump writes no line breaks, which keeps one deal to one line.
    return line.dump();
}

}  // namespace flow
