#pragma once
// The human's panel of the Belote trump selection (take the turned suit or pass; then name another
// suit or pass) and of the Coinche auction (a level with minus and plus, six suit buttons that bid
// it, pass, coinche and surcoinche). It only offers calls; the round driver judges them.
#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "flow/round/RoundNeed.h"
#include "rules/AuctionCall.h"
#include "rules/Card.h"
#include "shell/ui/BoundModule.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace flow {

class HumanSeatInput;

class SelectTrumpCardModule : public ui::BoundModule<SelectTrumpCardModule> {
public:
    static ui::WidgetList<SelectTrumpCardModule> DeclaredWidgets();

    static constexpr const char* ModuleName = "SelectTrumpCardModule";
    // The suit buttons, in order: spade, heart, club, diamond, all trumps, no trump.
    static constexpr std::array<rules::CardSuit, 6> SuitButtons = {rules::CardSuit::Spade, rules::CardSuit::Heart,
                                                                   rules::CardSuit::Club,  rules::CardSuit::Diamond,
                                                                   rules::CardSuit::TA,    rules::CardSuit::SA};

    std::string_view KindName() const override { return "SelectTrumpCardModule"; }

    // Opens the panel for the human's call that `need` asks for.
    void OpenFor(const RoundNeed& need, const std::optional<rules::Card>& turned, HumanSeatInput& input);
    void ClosePanel();
    bool IsOpen() const { return GetElement().ActiveSelf(); }

    rules::BidScore ChosenLevel() const { return level; }

protected:
    void OnModuleCreated() override;

private:
    void OnClick(platform::Button* button, std::function<void()> handler);
    static void Show(platform::Button* button, bool shown, platform::Vec2 at = {});
    void Call(const rules::AuctionCall& call);
    void OnTake();
    void OnPass();
    void OnCoinche();
    void OnSurcoinche();
    void OnMinus();
    void OnPlus();
    void OnSuit(std::size_t index);
    void RefreshLevel();
    // The lowest level the human may bid now.
    static rules::BidScore LowestLevel();

    platform::Text* titleText = nullptr;
    platform::Image* cardSample = nullptr;
    platform::Element* panelBg = nullptr;
    platform::Element* bidScoreBg = nullptr;
    platform::Text* bidScoreText = nullptr;
    platform::Button* minusBtn = nullptr;
    platform::Button* plusBtn = nullptr;
    platform::Button* takeBtn = nullptr;
    platform::Button* passBtn = nullptr;
    platform::Button* coincheBtn = nullptr;
    platform::Button* surcoincheBtn = nullptr;
    std::array<platform::Button*, 6> suitBtns{};

    HumanSeatInput* input = nullptr;
    RoundNeed asked;
    std::optional<rules::Card> turnedCard;
    rules::BidScore level = rules::BidScore::S80;
    bool coincheMode = false;
};

}  // namespace flow
