#pragma once
// One mode's lifetime statistics; the Belote and the Coinche set each have one. Field order is the
// order of the file's children.
namespace progress {

struct PlayerStatsSet {
    int gamePlay = 0;
    int gameFinished = 0;
    int gameWon = 0;
    float winRatio = 0;
    int handsCompeleted = 0;
    int currentWinningStreak = 0;
    int longestWinningStreak = 0;
    int bestScore = 0;
    int contractsTaken = 0;
    int contractsWon = 0;
    int capotsWon = 0;
    int takenCapots = 0;
    int beloteRebelote = 0;
    int handsInAttack = 0;
    int successInAttackNum = 0;
    float successInAttack = 0;
    float averageAttackPoints = 0;
    int handsInDefence = 0;
    int successInDefenceNum = 0;
    float successInDefence = 0;
    float averageDefencePoints = 0;
};

}  // namespace progress
