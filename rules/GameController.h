#pragma once
// The one table state: turn order, the current trick, trump and contract, both groups' scores, the
// game's target, the card-knowledge records, and the constant rule tables.
#include <chrono>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/GameMode.h"
#include "platform/core/Singleton.h"
#include "rules/BidScore.h"
#include "rules/Card.h"
#include "rules/GameFlag.h"
#include "rules/Group.h"
#include "rules/NumberTable.h"
#include "rules/SelectRound.h"
#include "rules/Settlement.h"
#include "rules/SuitTable.h"

namespace platform {
class RandomSource;
}

namespace rules {

class GameFlagSink;
class RoundStatsRecorder;
class ScoreSheet;
class TableView;

class GameController : public platform::Singleton<GameController> {
public:
    // Rank inside a suit, 1 lowest .. 8 highest, for numbers 7..14.
    static constexpr NumberTable TrumpCardRule{{1, 2, 7, 5, 8, 3, 4, 6}};
    static constexpr NumberTable NormalCardRule{{1, 2, 3, 7, 4, 5, 6, 8}};
    // Points, for numbers 7..14.
    static constexpr NumberTable TrumpCardValueMap{{0, 0, 14, 10, 20, 3, 4, 11}};
    static constexpr NumberTable NormalCardValueMap{{0, 0, 0, 10, 2, 3, 4, 11}};
    static constexpr NumberTable TACardValueMap{{0, 0, 9, 5, 14, 1, 3, 6}};
    static constexpr NumberTable SACardValueMap{{0, 0, 0, 10, 2, 3, 4, 19}};
    // Display weight of Spade, Heart, Club, Diamond under each trump (3 = shown first).
    static constexpr SuitTable SpadesTrumpSortRule{{3, 2, 1, 0}};
    static constexpr SuitTable HeartTrumpSortRule{{2, 3, 0, 1}};
    static constexpr SuitTable ClubTrumpSortRule{{1, 2, 3, 0}};
    static constexpr SuitTable DiamondTrumpSortRule{{2, 1, 0, 3}};

    static constexpr const char* kFirstMoveIndexKey = "currentFirstMoveIndex_Key_0";
    static constexpr int kCapotScore = 252;

    // Turn order.
    int firstMovePlayerIndex = 0;
    int lastFirstIndex = 0;
    int nowMovePlayerIndex = 0;

    // Current trick.
    std::vector<Card> cardsInDropPool;
    std::optional<Card> maxCardNow;
    CardSuit leadCardSuit = CardSuit::Default;
    int hasBeenDropCardNum = 0;
    int LastRoundRewardScore = 10;
    int LastRoundWinner = 0;

    // Trump.
    bool hasTrumpCard = false;
    std::optional<Card> trumpCard;
    CardSuit trumpSuit = CardSuit::Default;
    int hasTrumpCardPlayerIndex = 0;
    rules::SelectRound SelectRound = rules::SelectRound::Round01;
    bool inPlayerSelect = false;

    // Coinche contract.
    BidScore bidScore = BidScore::Default;
    CardSuit bidSuit = CardSuit::Default;
    bool hasBid = false;
    bool hasCoinche = false;
    bool hasSurCoinche = false;
    int hasBidPlayerIndex = 0;
    int hasCoinchePlayerIndex = 0;
    int hasSurCoinchePlayerIndex = 0;
    std::map<int, int> RoundWinMap;  // seat -> tricks won this deal; no entry for a seat without a trick

    // Scores.
    int UsTotalScore = 0;
    int TheirTotalScore = 0;
    int UsRoundScoreNow = 0;
    int TheirRoundScoreNow = 0;
    int UsBeloteScore = 0;
    int TheirBeloteScore = 0;
    int UsDeclarationScore = 0;
    int TheirDeclarationScore = 0;
    int UsWinRoudNum = 0;
    int TheirWinRoudNum = 0;
    int UsScorePool = 0;
    int TheirScorePool = 0;

    // Game. The flow copies the mode and the hall's choices in when a game starts.
    platform::GameMode gameMode = platform::GameMode::Belote;
    int targetScore = 0;
    bool Is_DeClaration = false;
    Group winner = Group::US;
    bool GameEnd = false;
    int LoseStreaksNum = 0;
    std::chrono::system_clock::time_point RoundStartTime{};

    // Card knowledge, public to every seat: seat -> suit -> known void; suit -> numbers not yet
    // removed with a finished trick, lowest rank first.
    std::map<int, std::map<CardSuit, bool>> playerHandCardStatusMap;
    std::map<CardSuit, std::vector<int>> leaveCardsStatusMap;

    // The layers above plug in here; each may stay unset (tests, headless simulations).
    void SetFlagSink(GameFlagSink* sink) { flagSink = sink; }
    void SetTableView(TableView* view) { tableView = view; }
    void SetScoreSheet(ScoreSheet* sheet) { scoreSheet = sheet; }
    ScoreSheet* GetScoreSheet() const { return scoreSheet; }
    void SetStatsRecorder(RoundStatsRecorder* recorder) { statsRecorder = recorder; }
    TableView* GetTableView() const { return tableView; }
    RoundStatsRecorder* GetStatsRecorder() const { return statsRecorder; }

    // First player at game start: the stored seat when it is one, else drawn. Returns the seat, which
    // the flow stores under kFirstMoveIndexKey (as after every change below).
    int RandomIndex(std::optional<int> storedSeat, platform::RandomSource& random);
    // The first player moves on by one seat (every deal, and every thrown-in deal). Returns the seat.
    int ChangeHost();

    void ReinitializeData_nextGame();
    void ReinitializeData_nextGame_Coinche();
    void ReinitializeData_newGame();
    void ReinitializeData_ReGame();

    // The deal is ready to be played (end of the Belote deal, end of the Coinche auction).
    void ShitfInGameState();
    // A total reached the target: decide the winner and move the machine to game over.
    void ToGameOver();

    // A played card has landed: it becomes the winning card when it is at least as strong.
    void UpdateMaxCardNow(const Card& card);

    // Scores the four cards on the table for the winner's group.
    void ComputerScoreAfterRound();
    void ComputerScoreAfterRound_Belote();
    void ComputerScoreAfterRound_Coinche();
    // After a scored trick: the winner leads, the table is cleared. Returns the winner's seat.
    int StartNextTrick();

    // End of the deal: trick and belote points to game points, by mode, through the pure settlement;
    // fills the score sheet and the statistics.
    SettlementResult ComputeSettlementScore();
    SettlementResult ComputeSettlementScore_Belote();
    SettlementResult ComputeSettlementScore_Coinche();

    // Per-group views of the Us/Their field pairs.
    int& TotalScoreOf(Group group) { return group == Group::US ? UsTotalScore : TheirTotalScore; }
    int& RoundScoreNowOf(Group group) { return group == Group::US ? UsRoundScoreNow : TheirRoundScoreNow; }
    int& BeloteScoreOf(Group group) { return group == Group::US ? UsBeloteScore : TheirBeloteScore; }
    int& DeclarationScoreOf(Group group) {
        return group == Group::US ? UsDeclarationScore : TheirDeclarationScore;
    }
    int& WinRoudNumOf(Group group) { return group == Group::US ? UsWinRoudNum : TheirWinRoudNum; }

    // Tricks won by a seat this deal (Coinche), 0 without an entry.
    int TricksWonBySeat(int seat) const;

private:
    void SetFlag(GameFlag flag, bool value);
    void SetFirstPlayer(int seat);
    int TrickPoints(const std::vector<Card>& cards, CardSuit pointsTrump) const;
    void ScoreTrick(CardSuit pointsTrump, bool countSeatTricks);
    void ClearBeloteAnnouncements();
    void ApplySettlement(const SettlementResult& result);
    void FillScoreSheetTotals(const SettlementResult& result, bool coinche);

    GameFlagSink* flagSink = nullptr;
    TableView* tableView = nullptr;
    ScoreSheet* scoreSheet = nullptr;
    RoundStatsRecorder* statsRecorder = nullptr;
};

}  // namespace rules
