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
namespace {

constexpr const char* SuitSprites[6] = {"Suit_Spade", "Suit_Heart", "Suit_Club",
                                        "Suit_Diamond", "Suit_AllTrump", "Suit_NoTrump"};

std::string SuitButtonName(std::size_t index) { return "SuitBtn" + std::to_string(index) + "#"; }

}  // namespace

void SelectTrumpCardModule::OnModuleCreated() {
    Bind("TakeBtn#", &SelectTrumpCardModule::OnTake);
    Bind("PassBtn#", &SelectTrumpCardModule::OnPass);
    Bind("CoincheBtn#", &SelectTrumpCardModule::OnCoinche);
    Bind("SurcoincheBtn#", &SelectTrumpCardModule::OnSurcoinche);
    Bind("MinusBtn#", &SelectTrumpCardModule::OnMinus);
    Bind("PlusBtn#", &SelectTrumpCardModule::OnPlus);
    for (std::size_t i = 0; i < SuitButtons.size(); ++i) BindSuit(i);
}

void SelectTrumpCardModule::Bind(const char* name, void (SelectTrumpCardModule::*handler)()) {
    ui::UIWidget* widget = FindWidget(name);
    if (!widget || !widget->Button()) return;
    const platform::LifeWatch alive = Watch();
    widget->Button()->OnClick().AddListener([this, alive, handler] {
        if (platform::Expired(alive)) return;
        ui::SoundManager::GetInstance().PlaySound(ui::SoundType::CommonBtnClick);
        (this->*handler)();
    });
}

void SelectTrumpCardModule::BindSuit(std::size_t index) {
    ui::UIWidget* widget = FindWidget(SuitButtonName(index));
    if (!widget || !widget->Button()) return;
    const platform::LifeWatch alive = Watch();
    widget->Button()->OnClick().AddListener([this, alive, index] {
        if (platform::Expired(alive)) return;
        ui::SoundManager::GetInstance().PlaySound(ui::SoundType::CommonBtnClick);
        OnSuit(index);
    });
}

void SelectTrumpCardModule::Show(const char* name, bool shown, platform::Vec2 at) {
    ui::UIWidget* widget = FindWidget(name);
    if (!widget) return;
    widget->RectTrans().SetActive(shown);
    if (shown) widget->RectTrans().SetAnchoredPosition(at);
}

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
    coincheMode = need.kind == NeedKind::AuctionCall;
    const rules::GameController& game = rules::GameController::GetInstance();

    std::string title;
    for (std::size_t i = 0; i < SuitButtons.size(); ++i) Show(SuitButtonName(i).c_str(), false);
    Show("TakeBtn#", false);
    Show("CoincheBtn#", false);
    Show("SurcoincheBtn#", false);
    Show("MinusBtn#", false);
    Show("PlusBtn#", false);
    Show("TurnedSuit#", false);
    if (ui::UIWidget* bg = FindWidget("BidScoreText#")) bg->RectTrans().Parent()->SetActive(false);

    if (!coincheMode && need.round == rules::SelectRound::Round01) {
        title = GameModule_Belote::Localized("TakeTitle");
        Show("TurnedSuit#", true, {0, 70});
        if (ui::UIWidget* suit = FindWidget("TurnedSuit#"); suit && suit->Image() && turned)
            suit->Image()->SetSprite(themes::SpriteManger::GetInterfaceSprite(
                SuitSprites[static_cast<std::size_t>(turned->cardSuit) & 3]));
        Show("TakeBtn#", true, {-190, -130});
        Show("PassBtn#", true, {190, -130});
    } else if (!coincheMode) {
        title = GameModule_Belote::Localized("ChooseTrumpTitle");
        for (std::size_t i = 0; i < 4; ++i) {
            const bool offered = !turned || SuitButtons[i] != turned->cardSuit;
            Show(SuitButtonName(i).c_str(), offered, {-330.0f + 220.0f * static_cast<float>(i), 40});
        }
        Show("PassBtn#", true, {0, -130});
    } else {
        const bool ourBid = game.hasBid && rules::GroupOfSeat(game.hasBidPlayerIndex) == rules::Group::US;
        if (need.round == rules::SelectRound::RoundSurCoinche) {
            title = GameModule_Belote::Localized("Surcoinche");
            Show("SurcoincheBtn#", true, {-190, -130});
            Show("PassBtn#", true, {190, -130});
        } else if (need.round == rules::SelectRound::RoundCoinche) {
            title = GameModule_Belote::Localized("Coinche");
            Show("CoincheBtn#", true, {-190, -130});
            Show("PassBtn#", true, {190, -130});
        } else {
            title = GameModule_Belote::Localized("BidTitle");
            level = LowestLevel();
            const bool canRaise = !game.hasBid || game.bidScore != rules::BidScore::Generale;
            if (canRaise) {
                Show("MinusBtn#", true, {-170, 90});
                Show("PlusBtn#", true, {170, 90});
                if (ui::UIWidget* text = FindWidget("BidScoreText#")) text->RectTrans().Parent()->SetActive(true);
                for (std::size_t i = 0; i < SuitButtons.size(); ++i)
                    Show(SuitButtonName(i).c_str(), true, {-375.0f + 150.0f * static_cast<float>(i), -20});
            }
            const bool canCoinche = game.hasBid && !ourBid && !game.hasCoinche;
            Show("CoincheBtn#", canCoinche, {0, -130});
            Show("PassBtn#", true, {canCoinche ? 300.0f : 0.0f, -130});
            RefreshLevel();
        }
    }
    if (ui::UIWidget* t = FindWidget("TitleText#"); t && t->Text()) t->Text()->SetText(title);
    platform::Element& root = GetElement();
    root.SetActive(true);
    root.SetAsLastSibling();
    if (ui::UIWidget* bg = FindWidget("PanelBg#")) {
        bg->RectTrans().SetLocalScale({0.85f, 0.85f, 1});
        platform::ScaleTo(bg->RectTrans(), 1, 0.2).SetEase(platform::EaseType::OutBack);
    }
}

void SelectTrumpCardModule::ClosePanel() {
    input = nullptr;
    GetElement().SetActive(false);
}

void SelectTrumpCardModule::RefreshLevel() {
    if (ui::UIWidget* text = FindWidget("BidScoreText#"); text && text->Text())
        text->Text()->SetText(rules::GameDefine::CoincheScoreOptions()[static_cast<std::size_t>(level)]);
}

void SelectTrumpCardModule::Call(const rules::AuctionCall& call) {
    if (HumanSeatInput* to = input) to->HumanCalls(call);
}

void SelectTrumpCardModule::OnTake() {
    if (turnedCard) Call(rules::AuctionCall::Take(turnedCard->cardSuit));
}

void SelectTrumpCardModule::OnPass() { Call(rules::AuctionCall::Pass()); }
void SelectTrumpCardModule::OnCoinche() { Call(rules::AuctionCall::Coinche()); }
void SelectTrumpCardModule::OnSurcoinche() { Call(rules::AuctionCall::Surcoinche()); }

void SelectTrumpCardModule::OnMinus() {
    if (level > LowestLevel()) level = static_cast<rules::BidScore>(rules::BidScoreValue(level) - 1);
    RefreshLevel();
}

void SelectTrumpCardModule::OnPlus() {
    if (level < rules::BidScore::Generale) level = static_cast<rules::BidScore>(rules::BidScoreValue(level) + 1);
    RefreshLevel();
}

void SelectTrumpCardModule::OnSuit(std::size_t index) {
    if (index >= SuitButtons.size()) return;
    if (coincheMode)
        Call(rules::AuctionCall::MakeBid(SuitButtons[index], level));
    else
        Call(rules::AuctionCall::NameSuit(SuitButtons[index]));
}

}  // namespace flow
