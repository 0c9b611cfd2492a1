/*
 * Takes the screen's place behind DecisionView and appends a line of text to `calls` for each
 * call, in call order. Calls about a seat share one format of kind, seat and detail, while the two
 * without a seat write their lines directly. Nothing here empties the list, so lines add up until
 * a test clears it.
 */
#pragma once
// Records what the decisions hand to the screen, one readable line per call.
#include <string>
#include <vector>

#include "players/decisions/DecisionView.h"
#include "tests/players/support/CardText.h"

namespace players_test {

class RecordingDecisionView : public players::DecisionView {
public:
    void ShowChat(int seat, std::string_view textKey) override { Add("chat", seat, std::string(textKey)); }
    void ShowBidScoreAndSuitChat(int seat, rules::BidScore bidScore, rules::CardSuit bidSuit) override {
        Add("bid", seat, std::string(rules::SuitName(bidSuit)) + " " + std::to_string(rules::BidScoreValue(bidScore)));
    }
    void ShowChatOnPlaying(int seat, std::string_view textKey) override { Add("playing", seat, std::string(textKey)); }
    void ShowSelectTrumpSuit(int seat, rules::CardSuit suit) override {
        Add("trump", seat, std::string(rules::SuitName(suit)));
    }
    void SetDealsPlayerNowIndex(int seat) override { Add("dealer", seat, ""); }
    void Update_ContractsTaken(bool isOurs) override { calls.push_back(isOurs ? "taken us" : "taken them"); }
    void SwapCardObjects(const rules::Card& cardA, const rules::Card& cardB) override {
        calls.push_back("swap " + Text(cardA) + " " + Text(cardB));
    }

    std::vector<std::string> calls;

private:
    void Add(const char* what, int seat, const std::string& detail) {
        // An empty detail leaves no trailing space: the dealer call for seat 2 records "dealer 2".
        calls.push_back(std::string(what) + " " + std::to_string(seat) + (detail.empty() ? "" : " " + detail));
    }
};

}  // namespace players_test
