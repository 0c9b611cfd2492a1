/*
 * Lets a test look at what the rules reported: each override stores its arguments, or raises a
 * counter, in a public member and does nothing else. RulesFixture owns one object of each kind and
 * gives the table their addresses, so a test acts on the table and then reads the members. Records
 * pile up in call order until the test clears or reassigns them. The fakes know nothing of each
 * other, so the order of calls across two of them is not kept.
 */
#pragma once
// Recording stand-ins for the screens and the state machine the rules talk to.
#include <optional>
#include <string>
#include <vector>

#include "rules/GameFlagSink.h"
#include "rules/RoundStatsRecorder.h"
#include "rules/ScoreSheet.h"
#include "rules/TableView.h"
#include "tests/rules/CardText.h"

namespace rules_test {

// Keeps repeats as well as order, so a test can tell that one flag was lowered before another was
// raised.
struct RecordingFlags : rules::GameFlagSink {
    std::vector<std::pair<rules::GameFlag, bool>> writes;
    void SetFlag(rules::GameFlag flag, bool value) override { writes.emplace_back(flag, value); }
};

// Cards are stored by value, so a record stays as it was when the hand or the pool changes later.
struct RecordingTableView : rules::TableView {
    std::vector<std::vector<rules::Card>> markedLegal;
    std::vector<std::pair<int, rules::Card>> dropped;
    std::vector<rules::Card> highlighted;
    struct Collection {
        std::vector<rules::Card> cards;
        int oldScore, nowScore, playerIndex;
    };
    std::vector<Collection> collections;
    int scoreRefreshes = 0;

    void LimitGamerHandCardsShow(const std::vector<rules::Card>& enable) override { markedLegal.push_back(enable); }
    void OnCardDropped(int seat, const rules::Card& card) override { dropped.emplace_back(seat, card); }
    // Only the new best card is kept; the previous one is ignored.
    void OnMaxCardChanged(const std::optional<rules::Card>&, const rules::Card& now) override {
        highlighted.push_back(now);
    }
    void CollectCardsAndScoringRound(const std::vector<rules::Card>& cards, int oldScore, int nowScore,
                                     int playerIndex) override {
        // The braces fill Collection in its declaration order, and swapping two of the ints would
        // still compile.
        collections.push_back({cards, oldScore, nowScore, playerIndex});
    }
    void RefreshScoreTexts() override { ++scoreRefreshes; }
};

// Every call as one line of text, in order, so a test can compare the whole sheet at once.
struct RecordingScoreSheet : rules::ScoreSheet {
    std::vector<std::string> calls;
    // Empty until the first UpdateScore, so check has_value before reading it.
    std::optional<std::pair<int, int>> score;  // the last UpdateScore(us, them)
    // Stays true once set, until the whole sheet is reassigned.
    bool capot = false;

    static std::string G(rules::Group group) { return std::string(rules::GroupName(group)); }
    void UpdateTrump(rules::Group group, rules::CardSuit suit) override {
        calls.push_back("Trump " + G(group) + " " + std::string(rules::SuitName(suit)));
    }
    void UpdateBidSuitAndScore(rules::Group group, rules::CardSuit suit, rules::BidScore bid) override {
        // Writes the bid as its BidScoreValue number, not as the enum's position.
        calls.push_back("Bid " + G(group) + " " + std::string(rules::SuitName(suit)) + " " +
                        std::to_string(rules::BidScoreValue(bid)));
    }
    void UpdateBasicScore(int us, int usBelote, int them, int themBelote) override {
        calls.push_back("Basic " + std::to_string(us) + " " + std::to_string(usBelote) + " " + std::to_string(them) +
                        " " + std::to_string(themBelote));
    }
    void UpdateDeclarationScore(int us, int them) override {
        calls.push_back("Declaration " + std::to_string(us) + " " + std::to_string(them));
    }
    void UpdateCapotScore() override {
        capot = true;
        calls.push_back("Capot");
    }
    void UpdateHungScore(rules::Group group, int hung) override {
        calls.push_back("Hung " + G(group) + " " + std::to_string(hung));
    }
    void UpdateScore(int us, int them) override {
        score = {us, them};
        calls.push_back("Score " + std::to_string(us) + " " + std::to_string(them));
    }
    void UpdateResult_Coinche(rules::Group group, bool isWin) override {
        calls.push_back("Result " + G(group) + (isWin ? " made" : " failed"));
    }
    void UpdateTotalScore(int us, int them) override {
        calls.push_back("Total " + std::to_string(us) + " " + std::to_string(them));
    }
};

struct RecordingStats : rules::RoundStatsRecorder {
    struct RoundEnd {
        bool isOurTaken, isWin;
        int score;
    };
    std::vector<RoundEnd> roundEnds;
    int belotes = 0;
    void Update_RoundEnd(bool isOurTaken, bool isWin, int score) override {
        roundEnds.push_back({isOurTaken, isWin, score});
    }
    void Update_BeloteRebelote() override { ++belotes; }
};

}  // namespace rules_test
