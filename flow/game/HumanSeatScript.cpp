/*
 * Keeps one answer per question number: the driver is asked again only when HumanQuestion changes,
 * and a new answer fills either call or card, never both.
 */
#include "flow/game/HumanSeatScript.h"

#include "flow/table/TableRound.h"

namespace flow {

std::optional<HumanAnswer> HumanSeatScript::Answer(TableRound& round) {
    if (!round.WaitingForHumanCall() && !round.WaitingForHumanCard()) return std::nullopt;
    if (round.HumanQuestion() != question) {
        question = round.HumanQuestion();
        answer = {};
        if (round.WaitingForHumanCall())
            answer.call = round.Driver().ComputerCall();
        else
            answer.card = round.Driver().ComputerCard();
    }
    return answer;
}

}  // namespace flow
