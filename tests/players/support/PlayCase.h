#pragma once
// One row of a card-choice table: a position on the table and the card the computer must choose.
#include <string>
#include <vector>

#include "players/decisions/CardPlayAi.h"
#include "tests/players/support/DecisionFixture.h"

namespace players_test {

struct PlayCase {
    const char* what;
    rules::CardSuit trump;
    int seat;
    const char* hand;
    const char* trick;  // cards already on the table, in playing order, ending with the seat before `seat`
    const char* gone;   // cards that left with finished tricks
    std::vector<Void> voids;
    const char* expected;
};

class PlayCaseFixture : public DecisionFixture {
protected:
    // Sets the row's position up from scratch and asks the seat's computer for its card.
    rules::Card ChooseFor(const PlayCase& row) {
        auto& table = Table();
        table.cardsInDropPool.clear();
        table.maxCardNow.reset();
        table.leadCardSuit = rules::CardSuit::Default;
        table.hasBeenDropCardNum = 0;
        StartPlay(row.trump);
        Gone(row.gone);
        MarkVoids(row.voids);
        const int onTable = static_cast<int>(Cards(row.trick).size());
        Trick((row.seat + 4 - onTable) % 4, row.trick);
        Deal(row.seat, row.hand);

        rules::SimpleAI& ai = Seat(row.seat).mySimpleAI();
        std::vector<rules::Card> legal = ai.LimitHandCards(table);
        const int position = players::CardPlayAi(ai, table).ChooseCardPosition(legal);
        return legal[static_cast<std::size_t>(position)];
    }

    void ExpectChoice(const PlayCase& row) {
        std::string voids;
        for (const auto& [seat, suit] : row.voids)
            voids += " " + std::to_string(seat) + ":" + std::string(rules::SuitName(suit));
        SCOPED_TRACE(std::string(row.what) + "\n  trump " + std::string(rules::SuitName(row.trump)) + ", seat " +
                     std::to_string(row.seat) + ", hand [" + row.hand + "], trick [" + row.trick + "], gone [" +
                     row.gone + "], voids [" + voids + " ]");
        EXPECT_EQ(Text(ChooseFor(row)), row.expected);
    }
};

}  // namespace players_test
