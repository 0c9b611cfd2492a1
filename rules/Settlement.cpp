/*
 * Turns the points of a finished deal into the game points each group gains, without changing the
 * table. FromTable takes a snapshot, and Settle passes it to the Belote or Coinche rules by mode.
 * Both translate US and THEM into taker and defence first, so the arithmetic is written once for
 * either side. A failed contract goes through the same helper in both modes, while the hung pool
 * is used by Belote alone.
 */
#include "rules/Settlement.h"

#include "rules/GameController.h"
#include "rules/GameDefine.h"

namespace rules {
namespace {

constexpr int kCapotScore = GameController::kCapotScore;

struct Sides {
    Group taker;
    Group defence;
    bool usTook;
};

Sides SidesOf(const DealPoints& points) {
    const Group taker = GroupOfSeat(points.taker);
    return {taker, OtherGroup(taker), taker == Group::US};
}

// Card points plus belote, without declarations: these totals decide the contract, and
// declarations are added only to the credits.
int PointsOf(const DealPoints& points, Group group) {
    return points.roundScore[At(group)] + points.beloteScore[At(group)];
}

int AllDeclarations(const DealPoints& points) {
    return points.declarationScore[At(Group::US)] + points.declarationScore[At(Group::THEM)];
}

// What the defenders take from a failed contract: every card point and declaration or, when the
// takers won no trick, the capot's 252 with both belotes.
int FailedContractPoints(const DealPoints& points, const Sides& sides, bool& capot) {
    const int takerPoints = PointsOf(points, sides.taker);
    const int defencePoints = PointsOf(points, sides.defence);
    // One trick is enough to avoid the capot. The flag is written only on the path below, so the
    // caller's false stays otherwise.
    if (points.tricks[At(sides.taker)] > 0) return takerPoints + defencePoints + AllDeclarations(points);
    capot = true;
    // The flat score replaces the card points: with one belote of 20 and no declarations the
    // defence takes 252 + 20 = 272.
    return kCapotScore + points.beloteScore[At(Group::US)] + points.beloteScore[At(Group::THEM)] +
           AllDeclarations(points);
}

bool CoincheContractMade(const DealPoints& points, const Sides& sides) {
    const int takerPoints = PointsOf(points, sides.taker);
    // This comes before the bid is looked at: a tie, or fewer points than the defence, fails the
    // contract even if the bid's value was reached.
    if (PointsOf(points, sides.defence) >= takerPoints) return false;
    switch (points.bid) {
        // Generale counts the tricks of the taker's own seat, while Capot below also counts the
        // partner's. Above 7 means all eight.
        case BidScore::Generale: return points.takerSeatTricks > 7;
        case BidScore::Capot: return points.tricks[At(sides.taker)] > 7;
        default: return takerPoints >= GameDefine::ContractValue(points.bid);
    }
}

}  // namespace

DealPoints DealPoints::FromTable(const GameController& table) {
    DealPoints points;
    points.mode = table.gameMode;
    points.taker = table.hasTrumpCardPlayerIndex;
    points.trump = table.trumpSuit;
    points.bid = table.bidScore;
    points.coinched = table.hasCoinche;
    points.surcoinched = table.hasSurCoinche;
    // THEM comes first in each pair because At() gives THEM index 0; swapping the two would credit
    // the wrong group.
    points.roundScore = {table.TheirRoundScoreNow, table.UsRoundScoreNow};
    points.beloteScore = {table.TheirBeloteScore, table.UsBeloteScore};
    points.declarationScore = {table.TheirDeclarationScore, table.UsDeclarationScore};
    points.tricks = {table.TheirWinRoudNum, table.UsWinRoudNum};
    points.takerSeatTricks = table.TricksWonBySeat(table.hasTrumpCardPlayerIndex);
    points.pool = table.UsScorePool;  // both pools always hold the same value
    return points;
}

SettlementResult SettleBelote(const DealPoints& points) {
    const Sides sides = SidesOf(points);
    int takerPoints = PointsOf(points, sides.taker);
    const int defencePoints = PointsOf(points, sides.defence);
    const int usDeclarations = points.declarationScore[At(Group::US)];

    SettlementResult result;
    result.isOurTaken = sides.usTook;
    if (takerPoints > defencePoints) {
        result.outcome = ContractOutcome::Made;
        // Checked after the comparison, so the flat score changes the payout and not the outcome.
        // Card points of 162 with a belote of 20 become 252 + 20 = 272.
        if (points.tricks[At(sides.taker)] == 8) {
            takerPoints = points.beloteScore[At(sides.taker)] + kCapotScore;
            result.capot = true;
        }
        // The pool enters the credit but not statsScore. With 90 points, 20 in declarations and 81
        // waiting, the taker is credited 191, while the statistics get 110 if US took.
        result.credit[At(sides.taker)] = takerPoints + points.declarationScore[At(sides.taker)] + points.pool;
        result.credit[At(sides.defence)] = defencePoints + points.declarationScore[At(sides.defence)];
        result.poolWinner = sides.taker;
        result.isWin = sides.usTook;
        result.statsScore = (sides.usTook ? takerPoints : defencePoints) + usDeclarations;
    } else if (takerPoints < defencePoints) {
        result.outcome = ContractOutcome::Failed;
        const int taken = FailedContractPoints(points, sides, result.capot);
        // The takers' credit keeps its initial 0, as their points and declarations are already
        // inside taken.
        result.credit[At(sides.defence)] = taken + points.pool;
        result.poolWinner = sides.defence;
        result.isWin = !sides.usTook;
        result.statsScore = sides.usTook ? 0 : taken;
    } else {
        // Hung: the defence keeps its points, the taker only its belote; the rest waits in the pool.
        result.outcome = ContractOutcome::Hung;
        result.credit[At(sides.defence)] = defencePoints + points.declarationScore[At(sides.defence)];
        result.credit[At(sides.taker)] = points.beloteScore[At(sides.taker)];
        // Suppose the taker has 71 card points and a belote of 20 against 91. The defence gets 91,
        // the taker 20, and 71 joins the pool. In the decided outcomes poolAfter stays 0, because
        // the pool has been paid out.
        result.poolAfter = points.pool + points.roundScore[At(sides.taker)] + points.declarationScore[At(sides.taker)];
        result.isWin = false;
        result.statsScore = PointsOf(points, Group::US) + usDeclarations;
    }
    return result;
}

SettlementResult SettleCoinche(const DealPoints& points) {
    const Sides sides = SidesOf(points);
    int takerPoints = PointsOf(points, sides.taker);
    int defencePoints = PointsOf(points, sides.defence);
    const int contractValue = GameDefine::ContractValue(points.bid);
    const bool made = CoincheContractMade(points, sides);

    SettlementResult result;
    result.isOurTaken = sides.usTook;
    // US wins by making its own contract or by seeing the other side's fail, which is when the two
    // flags agree.
    result.isWin = made == sides.usTook;
    if (made) {
        result.outcome = ContractOutcome::Made;
        if (points.tricks[At(sides.taker)] == 8) {
            takerPoints = points.beloteScore[At(sides.taker)] + kCapotScore;
            result.capot = true;
        }
        // The contract value is added before doubling: 90 points on a contract worth 80 give 170,
        // coinched 340, surcoinched 680.
        takerPoints += contractValue;
        if (points.coinched) {
            takerPoints *= 2;
            // Once coinched, the defence loses its card points and keeps its belote.
            defencePoints = points.beloteScore[At(sides.defence)];
        }
        if (points.surcoinched) takerPoints *= 2;
        // Declarations are added after the doubling, so a made contract does not multiply them.
        result.credit[At(sides.taker)] = takerPoints + points.declarationScore[At(sides.taker)];
        result.credit[At(sides.defence)] = defencePoints + points.declarationScore[At(sides.defence)];
        result.statsScore = result.credit[At(sides.usTook ? sides.taker : sides.defence)];
    } else {
        result.outcome = ContractOutcome::Failed;
        const int multiplier = (points.coinched ? 2 : 1) * (points.surcoinched ? 2 : 1);
        // Here declarations are inside the multiplied sum. With 162 points in all and a contract
        // worth 80, coinched and surcoinched, the defence gets 242 * 4 = 968.
        const int taken = (FailedContractPoints(points, sides, result.capot) + contractValue) * multiplier;
        result.credit[At(sides.defence)] = taken;
        result.statsScore = sides.usTook ? 0 : taken;
    }
    return result;
}

SettlementResult Settle(const DealPoints& points) {
    // Every mode other than Coinche is settled by the Belote rules.
    return points.mode == platform::GameMode::Coinche ? SettleCoinche(points) : SettleBelote(points);
}

}  // namespace rules
