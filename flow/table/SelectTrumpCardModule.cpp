/*
 * Shows the human the calls open to them and hands the chosen one to the HumanSeatInput given at
 * opening. OpenFor clears the panel left from the last question, then shows and places the buttons
 * for this one. Minus and plus only move the level held here; in the auction it is a suit button
 * that sends the bid, with that level. A call does not close the panel: that is left to whoever
 * owns the input, through ClosePanel.
 */
#include "flow/table/SelectTrumpCardModule.h"

#include "flow/table/GameModule_Belote.h"
#include "flow/table/HumanSeatInput.h"
#include "platform/core/Log.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"
#include "rules/GameController.h"
#include "rules/GameDefine.h"
#include "rules/Group.h"
#include "shell/themes/SpriteManger.h"
#include "shell/ui/SoundManager.h"

namespace flow {
ui::WidgetList<SelectTrumpCardModule> SelectTrumpCardModule::DeclaredWidgets() {
    using M = SelectTrumpCardModule;
    static constexpr ui::WidgetBinding<M> widgets[] = {
        ui::Bind<&M::titleText>("TitleText#"),
        ui::Bind<&M::cardSample>("CardSample#"),
        ui::Bind<&M::panelBg>("PanelBg#"),
        ui::Bind<&M::bidScoreBg>("BidScoreBg#"),
        ui::Bind<&M::bidScoreText>("BidScoreText#"),
        ui::Bind<&M::minusBtn>("MinusBtn#"),
        ui::Bind<&M::plusBtn>("PlusBtn#"),
        ui::Bind<&M::takeBtn>("TakeBtn#"),
        ui::Bind<&M::passBtn>("PassBtn#"),
        ui::Bind<&M::coincheBtn>("CoincheBtn#"),
        ui::Bind<&M::surcoincheBtn>("SurcoincheBtn#"),
        ui::Bind<&M::suitBtns>("SuitBtn{0}#"),
    };
    return widgets;
}

void SelectTrumpCardModule::OnModuleCreated() {
    OnClick(takeBtn, [this] { OnTake(); });
    OnClick(passBtn, [this] { OnPass(); });
    OnClick(coincheBtn, [this] { OnCoinche(); });
    OnClick(surcoincheBtn, [this] { OnSurcoinche(); });
    OnClick(minusBtn, [this] { OnMinus(); });
    OnClick(plusBtn, [this] { OnPlus(); });
    for (std::size_t i = 0; i < suitBtns.size(); ++i) OnClick(suitBtns[i], [this, i] { OnSuit(i); });
}

// The panel's buttons are all wired through here, so the click sound comes even when the handler
// then changes nothing, such as plus at the highest level.
void SelectTrumpCardModule::OnClick(platform::Button* button, std::function<void()> handler) {
    if (!button) return;
    const platform::LifeWatch alive = Watch();
    button->OnClick().AddListener([alive, handler = std::move(handler)] {
        if (platform::Expired(alive)) return;
        ui::SoundManager::GetInstance().PlaySound(ui::SoundType::CommonBtnClick);
        handler();
    });
}

// A hidden button keeps its old position, so callers that only hide may leave out the position.
void SelectTrumpCardModule::Show(platform::Button* button, bool shown, platform::Vec2 at) {
    if (!button) return;
    platform::Element& e = button->GetElement();
    e.SetActive(shown);
    if (shown) e.SetAnchoredPosition(at);
}

// One step above the standing contract, or S80 when there is none. The sum is cast back to
// BidScore, so the levels must be numbered one apart. Above Generale there is nothing, so a
// standing Generale gives Generale again and OpenFor has to rule out a raise separately.
rules::BidScore SelectTrumpCardModule::LowestLevel() {
    const rules::GameController& game = rules::GameController::GetInstance();
    if (!game.hasBid || !rules::IsContract(game.bidScore)) return rules::BidScore::S80;
    const int next = rules::BidScoreValue(game.bidScore) + 1;
    return next > rules::BidScoreValue(rules::BidScore::Generale) ? rules::BidScore::Generale
                                                                  : static_cast<rules::BidScore>(next);
}

void SelectTrumpCardModule::OpenFor(const RoundNeed& need, const std::optional<rules::Card>& turned,
                                    HumanSeatInput& seatInput) {
    input = &seatInput;
    asked = need;
    turnedCard = turned;
    // Remembered beyond this call because OnSuit reads it to decide whether a suit button names a
    // trump or makes a bid.
    coincheMode = need.kind == NeedKind::AuctionCall;
    const rules::GameController& game = rules::GameController::GetInstance();

    std::string title;
    for (platform::Button* b : suitBtns) Show(b, false);
    // The pass button is left out because each branch below shows it.
    for (platform::Button* b : {takeBtn, coincheBtn, surcoincheBtn, minusBtn, plusBtn}) Show(b, false);
    if (cardSample) cardSample->GetElement().SetActive(false);
    if (bidScoreBg) bidScoreBg->SetActive(false);

    if (!coincheMode && need.round == rules::SelectRound::Round01) {
        title = GameModule_Belote::Localized("TakeTitle");
        if (cardSample && turned) {
            cardSample->GetElement().SetActive(true);
            cardSample->SetSprite(themes::SpriteManger::GetCardFaceSprite(turned->Name()));
        }
        Show(takeBtn, true, {-190, -130});
        Show(passBtn, true, {190, -130});
    } else if (!coincheMode) {
        // Only the first four buttons, the plain suits, are used in this round. They stand at x
        // -330, -110, 110 and 330, and the suit left out leaves a gap instead of closing up the
        // row.
        title = GameModule_Belote::Localized("ChooseTrumpTitle");
        // The turned card's suit is not offered again.
        for (std::size_t i = 0; i < 4; ++i)
            Show(suitBtns[i], !turned || SuitButtons[i] != turned->cardSuit,
                 {-330.0f + 220.0f * static_cast<float>(i), 40});
        Show(passBtn, true, {0, -130});
    } else {
        // hasBid is tested first, since the bidder's index only means something once there is a
        // bid.
        const bool ourBid = game.hasBid && rules::GroupOfSeat(game.hasBidPlayerIndex) == rules::Group::US;
        if (need.round == rules::SelectRound::RoundSurCoinche) {
            title = GameModule_Belote::Localized("Surcoinche");
            Show(surcoincheBtn, true, {-190, -130});
            Show(passBtn, true, {190, -130});
        } else if (need.round == rules::SelectRound::RoundCoinche) {
            title = GameModule_Belote::Localized("Coinche");
            Show(coincheBtn, true, {-190, -130});
            Show(passBtn, true, {190, -130});
        } else {
            title = GameModule_Belote::Localized("BidTitle");
            level = LowestLevel();
            // Over a standing Generale the level and suit buttons stay hidden, which leaves pass
            // and perhaps coinche.
            const bool canRaise = !game.hasBid || game.bidScore != rules::BidScore::Generale;
            if (canRaise) {
                Show(minusBtn, true, {-170, 90});
                Show(plusBtn, true, {170, 90});
                if (bidScoreBg) bidScoreBg->SetActive(true);
                for (std::size_t i = 0; i < suitBtns.size(); ++i)
                    Show(suitBtns[i], true, {-375.0f + 150.0f * static_cast<float>(i), -20});
            }
            // Coinche is offered only against a bid of the other side that has not been coinched
            // yet. Without it the pass button moves from x 190 to the middle.
            const bool canCoinche = game.hasBid && !ourBid && !game.hasCoinche;
            Show(coincheBtn, canCoinche, {-190, -130});
            Show(passBtn, true, {canCoinche ? 190.0f : 0.0f, -130});
            RefreshLevel();
        }
    }
    if (titleText) titleText->SetText(title);
    platform::Element& root = GetElement();
    root.SetActive(true);
    root.SetAsLastSibling();
    if (panelBg) {
        // The scale is set back on each opening so that a reused panel grows in again; OutBack
        // overshoots slightly before it settles at 1.
        panelBg->SetLocalScale({0.85f, 0.85f, 1});
        platform::ScaleTo(*panelBg, 1, 0.2).SetEase(platform::EaseType::OutBack);
    }
}

void SelectTrumpCardModule::ClosePanel() {
    // Without an input, Call drops whatever a late click still sends.
    input = nullptr;
    GetElement().SetActive(false);
}

void SelectTrumpCardModule::RefreshLevel() {
    // The level serves directly as the index, so the list of options must follow the order of
    // BidScore.
    if (bidScoreText) bidScoreText->SetText(rules::GameDefine::CoincheScoreOptions()[static_cast<std::size_t>(level)]);
}

void SelectTrumpCardModule::Call(const rules::AuctionCall& call) {
    if (HumanSeatInput* to = input) to->HumanCalls(call);
}

void SelectTrumpCardModule::OnTake() {
    // Taking means accepting the suit of the turned card; without such a card the button does
    // nothing.
    if (turnedCard) Call(rules::AuctionCall::Take(turnedCard->cardSuit));
}

void SelectTrumpCardModule::OnPass() {
    Call(rules::AuctionCall::Pass());
}
void SelectTrumpCardModule::OnCoinche() {
    Call(rules::AuctionCall::Coinche());
}
void SelectTrumpCardModule::OnSurcoinche() {
    Call(rules::AuctionCall::Surcoinche());
}

void SelectTrumpCardModule::OnMinus() {
    // The floor is worked out anew from the game's standing bid on each press, so the level cannot
    // be stepped down below a legal raise.
    if (level > LowestLevel()) level = static_cast<rules::BidScore>(rules::BidScoreValue(level) - 1);
    RefreshLevel();
}

void SelectTrumpCardModule::OnPlus() {
    if (level < rules::BidScore::Generale) level = static_cast<rules::BidScore>(rules::BidScoreValue(level) + 1);
    RefreshLevel();
}

// The index is the button's place in SuitButtons, so suitBtns must be laid out in the same order.
// With index 1 the auction bids hearts at the chosen level, while the trump selection just names
// hearts.
void SelectTrumpCardModule::OnSuit(std::size_t index) {
    if (index >= SuitButtons.size()) return;
    if (coincheMode)
        Call(rules::AuctionCall::MakeBid(SuitButtons[index], level));
    else
        Call(rules::AuctionCall::NameSuit(SuitButtons[index]));
}

}  // namespace flow
