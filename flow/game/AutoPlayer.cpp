#include "flow/game/AutoPlayer.h"

#include <fmt/format.h>

#include "flow/game/GameFSM.h"
#include "flow/table/CardInstance.h"
#include "flow/table/SelectTrumpCardModule.h"
#include "flow/table/TableRound.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/input/Raycaster.h"
#include "platform/time/MainLoop.h"
#include "platform/time/SequenceScheduler.h"
#include "shell/ui/UIManager.h"

namespace flow {
namespace {

// Below an active element, an element is shown when it is active itself.
platform::Element* FindShownBelow(platform::Element& element, std::string_view name) {
    if (!element.ActiveSelf()) return nullptr;
    if (element.Name() == name) return &element;
    // Searches children from last to first, so among equal names the later sibling's branch wins.
    // Testing before the decrement keeps the unsigned index from wrapping when there are no
    // children.
    for (std::size_t i = element.ChildCount(); i-- > 0;)
        if (platform::Element* found = FindShownBelow(*element.Child(i), name)) return found;
    return nullptr;
}

// Ancestors are checked once here; the recursion then needs only each element's own flag.
platform::Element* FindShown(platform::Element& root, std::string_view name) {
    return root.ActiveInHierarchy() ? FindShownBelow(root, name) : nullptr;
}

// Points stay in canvas coordinates up to here and become window coordinates only for the input
// queue.
void Queue(platform::PointerInput::Phase phase, platform::Vec2 canvasPoint) {
    platform::Input().Queue({phase, 7, platform::CurrentScene().Screen().CanvasToWindow(canvasPoint)});
}

}  // namespace

std::string AutoPlayer::ButtonFor(const rules::AuctionCall& call, rules::BidScore shownLevel) {
    (void)shownLevel;
    switch (call.kind) {
        case rules::CallKind::Pass:
            return "PassBtn#";
        case rules::CallKind::Take:
            return "TakeBtn#";
        case rules::CallKind::Coinche:
            return "CoincheBtn#";
        case rules::CallKind::Surcoinche:
            return "SurcoincheBtn#";
        case rules::CallKind::Suit:
        case rules::CallKind::Bid:
            // The suit's position in SuitButtons is the number in the name: the third entry gives
            // "SuitBtn2#". A suit that is not in the array gives an empty name.
            for (std::size_t i = 0; i < SelectTrumpCardModule::SuitButtons.size(); ++i)
                if (SelectTrumpCardModule::SuitButtons[i] == call.suit) return "SuitBtn" + std::to_string(i) + "#";
            return "";
    }
    return "";
}

// Takes the first shown element of that name, in the order of the layers listed, and returns a
// point only if a raycast there reaches it. No value means that it is not shown or that something
// else was hit at each point tried.
std::optional<platform::Vec2> AutoPlayer::TouchPoint(const std::string& name) {
    platform::Scene& scene = platform::CurrentScene();
    platform::Element* e = nullptr;
    for (platform::Element* layer : {&scene.UICanvasRoot(), &scene.GameCanvasRoot(), &scene.CanvasRoot()})
        if ((e = FindShown(*layer, name))) break;
    if (!e) return std::nullopt;
    const platform::LayoutRect rect = e->Rect();
    // The centre first, then across the element from the upper left, where a fanned card shows.
    std::vector<platform::Vec2> tries{rect.Center()};
    // Adds 18 points to the centre. For a 100 by 200 rectangle at the origin the first is (10,
    // 160), then (20, 160), and so on row by row.
    for (float fy : {0.8f, 0.6f, 0.4f})
        for (float fx : {0.1f, 0.2f, 0.3f, 0.5f, 0.7f, 0.9f})
            tries.push_back({rect.x + rect.width * fx, rect.y + rect.height * fy});
    for (const platform::Vec2& local : tries) {
        const platform::Vec2 point = e->LocalToWorld(local);
        platform::Element* hit = platform::Raycaster::Raycast(scene, point);
        // A hit on a descendant counts too, since a child may cover the element it belongs to.
        if (hit == e || (hit && hit->IsDescendantOf(*e))) return point;
    }
    return std::nullopt;
}

void AutoPlayer::Start() {
    ReceiveUpdates(true);
}

void AutoPlayer::Update(const platform::GameClock&) {
    // A player at the table: the frames keep coming, as they would under a player's finger, instead of
    // the slow looks of a table only waiting for a tap.
    platform::MainLoop().RequestFrame();
    if (acting.IsRunning()) return;
    GameFSM* game = GameFSM::instance;
    TableRound* round = game ? game->Round() : nullptr;
    if (round && (round->WaitingForHumanCall() || round->WaitingForHumanCard())) {
        acting = platform::Sequences().Start(Act(), {this, Watch()});
        return;
    }
    // Between deals and games: the score sheet's continue, then game over's replay. Only those two
    // states show them, and searching the whole tree every frame of a deal would cost more than the deal.
    if (!game || (game->stateName != "settleScore" && game->stateName != "gameOver")) return;
    for (const char* button : kBetweenDeals)
        if (const auto at = TouchPoint(button)) {
            acting = platform::Sequences().Start(Tap(*at), {this, Watch()});
            return;
        }
}

platform::Sequence AutoPlayer::Act() {
    // Let the panel or the hand settle for a frame, as a person's eye would.
    co_await platform::NextFrame();
    // Looks the round up again, because it may have gone during the frame just waited.
    GameFSM* game = GameFSM::instance;
    TableRound* round = game ? game->Round() : nullptr;
    if (!round) co_return;
    const std::optional<HumanAnswer> answer = script.Answer(*round);
    if (!answer) co_return;
    if (answer->call) {
        const rules::AuctionCall call = *answer->call;
        auto* panel = dynamic_cast<SelectTrumpCardModule*>(
            ui::UIManager::GetInstance().FindModule(SelectTrumpCardModule::ModuleName));
        // Only a bid has a level to set. The loop rereads the panel after each tap and is bounded,
        // so a panel that does not react cannot hold the sequence forever.
        if (call.kind == rules::CallKind::Bid && panel) {
            // Step the level to the computer's choice first.
            for (int guard = 0; guard < 12 && panel->ChosenLevel() != call.level; ++guard) {
                const bool up = panel->ChosenLevel() < call.level;
                const auto at = TouchPoint(up ? "PlusBtn#" : "MinusBtn#");
                if (!at) break;
                co_await Tap(*at);
            }
        }
        std::optional<platform::Vec2> at =
            TouchPoint(ButtonFor(call, panel ? panel->ChosenLevel() : rules::BidScore::Default));
        if (!at) {
            // The computer may name the turned suit in the second pass; a person's panel never offers it.
            platform::LogWarning(fmt::format("AutoPlayer: the panel offers no \"{}\" here; passing instead",
                                             rules::CallKindName(call.kind)));
            // A pass keeps the auction moving when the wanted button is missing or covered.
            at = TouchPoint("PassBtn#");
        }
        if (!at) {
            platform::LogError("AutoPlayer: the panel cannot be touched");
            co_return;
        }
        ++calls;
        co_await Tap(*at);
        co_return;
    }
    if (answer->card) {
        const rules::Card card = *answer->card;
        const auto at = TouchPoint(CardInstance::ObjectName(card));
        if (!at) {
            platform::LogError("AutoPlayer: the card " + card.Name() + " cannot be touched");
            co_return;
        }
        ++cardsPlayed;
        // With dragEvery at 3, cards 3, 6 and 9 are dragged and the others tapped. Zero or less
        // means taps only, and the test before the remainder also avoids dividing by zero.
        if (dragEvery > 0 && cardsPlayed % dragEvery == 0)
            co_await Drag(*at, {960, 600});
        else
            co_await Tap(*at);
    }
}

// Press and release go into separate frames. The last wait keeps the sequence running for a frame
// after the release, so Update does not act again at once.
platform::Sequence AutoPlayer::Tap(platform::Vec2 canvasPoint) {
    Queue(platform::PointerInput::Phase::Down, canvasPoint);
    co_await platform::NextFrame();
    Queue(platform::PointerInput::Phase::Up, canvasPoint);
    co_await platform::NextFrame();
}

platform::Sequence AutoPlayer::Drag(platform::Vec2 from, platform::Vec2 to) {
    Queue(platform::PointerInput::Phase::Down, from);
    co_await platform::NextFrame();
    constexpr int Steps = 6;
    for (int i = 1; i <= Steps; ++i) {
        // The cast avoids integer division, which would give 0 until the last step. From (360, 0)
        // to (960, 600) the moves are (460, 100), (560, 200) and so on, ending at the target
        // before the release.
        Queue(platform::PointerInput::Phase::Move, from + (to - from) * (static_cast<float>(i) / Steps));
        co_await platform::NextFrame();
    }
    Queue(platform::PointerInput::Phase::Up, to);
    co_await platform::NextFrame();
}

}  // namespace flow
