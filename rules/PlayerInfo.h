#pragma once
// One seat at the table: its cards, their per-suit view, its name and its belote announcements.
// Screen parts of a seat (hand area, announcement spot) live with the table screen.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/Card.h"
#include "rules/Group.h"
#include "rules/SuitCardsMap.h"

namespace rules {

class SimpleAI;

class PlayerInfo {
public:
    explicit PlayerInfo(int playerID);
    ~PlayerInfo();
    PlayerInfo(const PlayerInfo&) = delete;
    PlayerInfo& operator=(const PlayerInfo&) = delete;

    int playerID = 0;
    std::vector<Card> handCards;    // hand order; a card leaves when it is played
    SuitCardsMap handCardInfoDic;   // per-suit view, rebuilt by InitHandCardsDic()
    std::string playerName;
    std::map<CardSuit, bool> CallBeloteMap;  // true from "Belote" until "Rebelote" in that suit
    bool isPlayEmotion = false;

    Group GetGroup() const { return GroupOfSeat(playerID); }
    SimpleAI& mySimpleAI() { return *simpleAI; }
    const SimpleAI& mySimpleAI() const { return *simpleAI; }

    // Shortest suit first, equal lengths in order of first appearance in the hand; each suit's
    // cards by number ascending (not by rank).
    SuitCardsMap GetCardInfoDic() const;
    // The same view written into `view`, reusing its storage.
    void FillCardInfoDic(SuitCardsMap& view) const;
    void InitHandCardsDic();

    // Takes a dealt (or exchanged) card into the hand, making this seat its owner.
    void AddHandCard(Card card);
    // Removes the first equal card; false when the seat does not hold it.
    bool RemoveHandCard(const Card& card);
    bool HasHandCard(const Card& card) const;

private:
    std::unique_ptr<SimpleAI> simpleAI;
};

}  // namespace rules
