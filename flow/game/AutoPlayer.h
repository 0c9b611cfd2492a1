#pragma once
// Plays the human's seat with the computer's rules, through the same input a person uses: it taps
// the selection and auction panel's buttons, and taps or drags the chosen card out of the hand. Used
// by --autoplay and by the flow tests' scripted player.
#include <optional>
#include <string>

#include "flow/game/HumanSeatScript.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"
#include "platform/time/Sequence.h"
#include "platform/time/SequenceHandle.h"
#include "rules/AuctionCall.h"

namespace flow {

class AutoPlayer : public platform::Component {
public:
    std::string_view KindName() const override { return "AutoPlayer"; }

    // The buttons it presses between deals and games, as a player would.
    static constexpr const char* kBetweenDeals[] = {"ContinueBtn#", "ReplayBtn#"};

    // Every n-th card is dragged out of the hand instead of tapped (0: always tap).
    int dragEvery = 3;

    int CallsMade() const { return calls; }
    int CardsPlayed() const { return cardsPlayed; }

    // A point of the named element a finger would reach: on it, shown, and not covered (a card of the
    // fan shows only its left strip). Nothing when no such point exists.
    static std::optional<platform::Vec2> TouchPoint(const std::string& name);
    // The widget that makes this call on the panel, "" when the panel has none.
    static std::string ButtonFor(const rules::AuctionCall& call, rules::BidScore shownLevel);

protected:
    void Start() override;
    void Update(const platform::GameClock& clock) override;

private:
    platform::Sequence Act();
    platform::Sequence Tap(platform::Vec2 canvasPoint);
    platform::Sequence Drag(platform::Vec2 from, platform::Vec2 to);

    platform::SequenceHandle acting;
    HumanSeatScript script;
    int calls = 0;
    int cardsPlayed = 0;
};

}  // namespace flow
