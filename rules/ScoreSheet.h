#pragma once
// The deal's score sheet as the settlement fills it, in call order. The score sheet screen implements it.
#include "rules/BidScore.h"
#include "rules/CardSuit.h"
#include "rules/Group.h"

namespace rules {

class ScoreSheet {
public:
    virtual ~ScoreSheet() = default;
    virtual void UpdateTrump(Group group, CardSuit trumpCardSuit) = 0;                      // Belote
    virtual void UpdateBidSuitAndScore(Group group, CardSuit cardSuit, BidScore bidScore) = 0;  // Coinche
    virtual void UpdateBasicScore(int UsPointDone, int UsBeloteScore, int ThemPointDone, int ThemBeloteScore) = 0;
    virtual void UpdateDeclarationScore(int UsDeclarationScore, int ThemDeclarationScore) = 0;
    virtual void UpdateCapotScore() = 0;
    virtual void UpdateHungScore(Group group, int HungScore) = 0;
    virtual void UpdateScore(int UsScore, int ThemScore) = 0;
    virtual void UpdateResult_Coinche(Group group, bool isWin) = 0;
    virtual void UpdateTotalScore(int UsTotalScore, int ThemTotalScore) = 0;
};

}  // namespace rules
