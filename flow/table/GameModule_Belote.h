#pragma once
// The table screen: four seats with avatars, names, ties, first-player markers, trump and contract
// badges, coinche marks, auction calls and speech bubbles; the round and total scores and the target;
// the experience bar; the previous-trick panel; the menu button; and the 32 card objects with their
// flights and fans. It shows what the round driver decided and hands the human's touches on through
// HumanSeatInput; it never plays the rules itself.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Element.h"
#include "platform/time/Sequence.h"
#include "players/decisions/DecisionView.h"
#include "rules/AuctionCall.h"
#include "rules/Card.h"
#include "rules/TableView.h"
#include "shell/ui/BoundModule.h"

namespace platform {
class Image;
class Text;
class Button;
}  // namespace platform

namespace flow {

class CardInstance;
class HumanSeatInput;

// The level bar's share, handed in by the progress layer.
struct ExperienceView {
    int level = 1;
    int gained = 0;  // experience inside the level
    int needed = 10;
};

class GameModule_Belote : public ui::BoundModule<GameModule_Belote>,
                          public rules::TableView,
                          public players::DecisionView {
public:
    static ui::WidgetList<GameModule_Belote> DeclaredWidgets();

    static constexpr const char* ModuleName = "GameModule";
    static constexpr float kHandAreaHeight = 330;
    static constexpr int kNoTargetShown = 1 << 30;  // canvas units above the bottom still "in the hand"

    std::string_view KindName() const override { return "GameModule_Belote"; }

    // Tunable durations, game seconds.
    float longTime = 2;
    float longDelayTime = 1.2f;
    float halfTime = 0.12f;
    float delayTime = 0.08f;

    // The in-game menu is open; the game is paused while it is true.
    bool isLookingOther = false;
    // The end-of-deal animation plays: the menu button does nothing meanwhile.
    bool roundEndAnimePlaying = false;

    static void SetExperienceSource(std::function<ExperienceView()> source);
    // Where a contract taken goes (the statistics, handed in by the app).
    static void SetContractsTakenSink(std::function<void(bool isOurs)> sink);

    void SetHumanInput(HumanSeatInput* input) { human = input; }
    HumanSeatInput* HumanInput() const { return human; }

    // ---- the seats and scores ----
    void InitTable();
    void SetGoalText();
    void SetScoreText();
    void SetTieColor();
    void SetAiHeadToken();
    void SetAiName();
    void SetInitTrumpCard();
    void SetFirstPlayer();
    void SetExpInfo();
    // The bar moves to the award: after a level-up it fills, empties and fills to the new level's
    // share; otherwise it fills to the new share. The level and the numbers change as it arrives.
    void PlayExpBarAnimation(bool levelUp);
    void SetExpTexts(const ExperienceView& view);
    void UpdateHeadImage(int itemIndex);
    void ShowContract(int seat, rules::BidScore level, rules::CardSuit suit);
    void ShowCoincheMark(int seat, bool surcoinche);
    void ShowCall(int seat, const std::string& text);
    void HideCalls();
    void ShowBubble(int seat, const std::string& text, double seconds);
    void HideBubbles();
    // A hint over the table (seconds 0: until closed); nothing while one shows or hints are off.
    void ShowHint(const std::string& text, double seconds);
    void CloseHint();
    bool HintShowing() const;
    void HideHintNow();
    // The seat whose turn it is: its avatar and tie pulse.
    void PlayTipAnimation(int seat);
    void ShowDealResult(const std::string& title, const std::string& us, const std::string& them);
    void HideDealResult();

    // ---- the cards ----
    // The 32 card objects, face down on the deck pile in deck order.
    void CreateCards();
    // Restacks the pile in the shuffled order: the next card to deal on top.
    void StackPile(const std::vector<int>& shuffled);
    // Destroys every card object on the table.
    void ClearCards();
    CardInstance* FindCard(const rules::Card& card) const;
    int CardObjectCount() const { return static_cast<int>(cards.size()); }
    // A dealt card flies into its seat's hand, which fans out again.
    void GiveCard(int seat, const rules::Card& card, bool turnedCard);
    // The Belote candidate turns face up on the pile.
    void SelectTrumpCardAni(const rules::Card& card);
    // The human's cards of the turned card's suit are raised a little (the mark of the selection).
    void MarkHandSuit(rules::CardSuit suit);
    void ClearHandMark();
    // Sorts and fans the human's hand for play; the trump tint shows once play begins.
    void ArrangeHumanHand(bool tintTrumps);
    void FanHand(int seat, double seconds, const CardInstance* leaveOut = nullptr);
    // The partner's strengthened hand is listed in a new order: its face-down cards, and the
    // opponents', take their slots in that order at once, where nobody can tell them apart, so the
    // hand does not visibly reshuffle when it next closes up behind a played card.
    void LayComputerHandsInListOrder();
    void BlockHand(bool blocked) { handBlocked = blocked; }
    // The trump tint shows on faces while the tricks are played.
    bool PlayTint() const { return playTint; }
    void SetPlayTint(bool on) { playTint = on; }
    bool HandAcceptsTouches() const { return !handBlocked && !isLookingOther; }
    // The glow behind each of the human's cards during the human's turn. A card being dragged out is
    // left out, so the strip stays whole behind the cards still in the hand.
    void ShowUpGamerHandCards(bool on, CardInstance* leaveOut = nullptr);
    // The cards already on the table shift a little outwards as another lands.
    void CardsDropPoolAnim(int dropCardPlayerIndex);
    platform::Element* HandArea(int seat) const;

    // ---- from the human's cards ----
    void OnHumanCardChosen(CardInstance& card);
    void OnHumanIllegalCard(CardInstance& card);
    void OnDragingHandCardsMove(CardInstance& card, bool isDrag);

    // ---- the menu ----
    void ClickNewGameBtn();
    // The menu button's action: the in-game menu opens and the game clock stands still until it closes.
    void OpenGameMenu();

    // rules::TableView
    void LimitGamerHandCardsShow(const std::vector<rules::Card>& enableHandCards) override;
    void OnCardDropped(int seat, const rules::Card& card) override;
    void OnMaxCardChanged(const std::optional<rules::Card>& previous, const rules::Card& now) override;
    void CollectCardsAndScoringRound(const std::vector<rules::Card>& cards, int oldScore, int nowScore,
                                     int playerIndex) override;
    void RefreshScoreTexts() override { SetScoreText(); }

    // players::DecisionView
    void ShowChat(int seat, std::string_view textKey) override;
    void ShowBidScoreAndSuitChat(int seat, rules::BidScore bidScore, rules::CardSuit bidSuit) override;
    void ShowChatOnPlaying(int seat, std::string_view textKey) override;
    void ShowSelectTrumpSuit(int seat, rules::CardSuit suit) override;
    void SetDealsPlayerNowIndex(int) override {}
    void Update_ContractsTaken(bool isOurs) override;
    void SwapCardObjects(const rules::Card& cardA, const rules::Card& cardB) override;

    // Counts of what a view call produced, so the deal's timing can tell whether the rules already
    // asked for a flight or a collection.
    int DroppedCount() const { return droppedCount; }
    int CollectedCount() const { return collectedCount; }

    static std::string SuitGlyph(rules::CardSuit suit);
    static std::string SuitName(rules::CardSuit suit);
    static std::string Localized(std::string_view key);

protected:
    void OnModuleCreated() override;
    void OnDestroy() override;

private:
    struct SeatWidgets {
        platform::Element* panel = nullptr;
        platform::Image* head = nullptr;
        platform::Image* tie = nullptr;
        platform::Text* name = nullptr;
        platform::Element* firstMark = nullptr;
        platform::Element* trumpBadge = nullptr;
        platform::Image* trumpSuit = nullptr;
        platform::Element* contractBadge = nullptr;
        platform::Text* contractScore = nullptr;
        platform::Image* contractSuit = nullptr;
        platform::Element* coinMark = nullptr;
        platform::Text* coinText = nullptr;
        platform::Element* callLabel = nullptr;
        platform::Text* callText = nullptr;
        platform::Element* bubble = nullptr;
        platform::Text* bubbleText = nullptr;
        platform::Element* hand = nullptr;
        platform::Element* drop = nullptr;
        platform::Element* root = nullptr;
    };

    // Groups the declared per-seat widgets by seat.
    void GatherSeats();
    void SetText(platform::Text* text, const std::string& value);
    void CountScore(platform::Text* text, int from, int to);
    void UpdatePreviousRoundCards(const std::vector<rules::Card>& cards);
    void TogglePreviousRoundPanel();
    platform::Sequence PauseAll();
    std::vector<CardInstance*> Hand(int seat) const;

    std::array<SeatWidgets, 4> seats{};
    // The per-seat widgets as declared, index = seat.
    template <class Part>
    using PerSeat = std::array<Part*, 4>;
    PerSeat<platform::Element> seatPanels{}, firstMarks{}, trumpBadges{}, contractBadges{}, coinMarks{}, callLabels{},
        bubbles{}, hands{}, drops{}, roots{};
    PerSeat<platform::Image> heads{}, ties{}, trumpSuits{}, contractSuits{};
    PerSeat<platform::Text> names{}, contractScores{}, coinTexts{}, callTexts{}, bubbleTexts{};
    platform::Button* previousRoundButton = nullptr;
    platform::Button* gameModeButton = nullptr;
    platform::Text* usNowScore = nullptr;
    platform::Text* theirNowScore = nullptr;
    platform::Text* usTotalScore = nullptr;
    platform::Text* theirTotalScore = nullptr;
    platform::Text* goal = nullptr;
    platform::Image* tableBg = nullptr;
    platform::Image* tableLogo = nullptr;
    platform::Element* modeMark = nullptr;
    platform::Image* expBar = nullptr;
    platform::Image* levelImage = nullptr;
    platform::Text* levelText = nullptr;
    platform::Text* percent = nullptr;
    platform::Element* previousButton = nullptr;
    platform::Element* previousPanel = nullptr;
    PerSeat<platform::Image> littleCards{};
    platform::Element* menuButton = nullptr;
    platform::Element* deckPile = nullptr;
    platform::Element* dealResult = nullptr;
    platform::Text* dealResultTitle = nullptr;
    platform::Text* dealResultUs = nullptr;
    platform::Text* dealResultThem = nullptr;

    std::map<int, CardInstance*> cards;  // by deck index
    std::array<std::uint64_t, 4> bubbleSerial{};
    HumanSeatInput* human = nullptr;
    bool handBlocked = true;
    bool playTint = false;
    bool handGlowing = false;
    std::optional<rules::CardSuit> markedSuit;  // the turned card's suit, tinted in the hand until the taker is known
    int droppedCount = 0;
    int collectedCount = 0;
};

}  // namespace flow
