/*
 * Draws the belote table and plays its small effects: seats, bids, scores, experience bar, hints
 * and the in-game menu. Bound widgets arrive as per-name arrays, which are regrouped into one
 * record per seat before the other methods address them by seat index. Rule state is read from the
 * game and player controllers when a method runs, so callers change the rules data first and then
 * ask for a redraw. Timed effects run as tweens or coroutine sequences tied to the life of a
 * widget or menu. The flags isLookingOther and roundEndAnimePlaying decide whether the menu may
 * open, and the first of them also ends the pause.
 */
#include "flow/table/GameModule_Belote.h"

#include <fmt/format.h>

#include "flow/table/CardInstance.h"
#include "flow/table/GoBackHomeModule.h"
#include "flow/table/SuitPictures.h"
#include "platform/core/Log.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/FadeGroup.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/Text.h"
#include "platform/time/MainLoop.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/TweenManager.h"
#include "players/hints/TipsManager.h"
#include "rules/GameController.h"
#include "rules/GameDefine.h"
#include "rules/PlayerController.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/TextComposition.h"
#include "shell/settings/GameConst.h"
#include "shell/themes/SpriteManger.h"
#include "shell/themes/ThemeChangeEvent.h"
#include "shell/ui/SoundManager.h"
#include "shell/ui/UIManager.h"

namespace flow {
namespace {

// A function-local static is built on first use, so the source can be set before any table exists,
// and all tables share the same one. It starts empty, which callers have to test for.
std::function<ExperienceView()>& ExperienceSource() {
    static std::function<ExperienceView()> source;
    return source;
}

std::function<void(bool)>& ContractsTakenSink() {
    static std::function<void(bool)> sink;
    return sink;
}

}  // namespace

// Replaces the earlier sink. An empty function switches the report off, because
// Update_ContractsTaken tests the sink before calling it.
void GameModule_Belote::SetContractsTakenSink(std::function<void(bool isOurs)> sink) {
    ContractsTakenSink() = std::move(sink);
}

void GameModule_Belote::Update_ContractsTaken(bool isOurs) {
    if (ContractsTakenSink()) ContractsTakenSink()(isOurs);
}

void GameModule_Belote::SetExperienceSource(std::function<ExperienceView()> source) {
    ExperienceSource() = std::move(source);
}

std::string GameModule_Belote::Localized(std::string_view key) {
    return shell::LanguageService::GetInstance().GetStringByKey(key, "Not Found");
}

// The four suits are plain symbols that need no translation, while all-trump and no-trump have no
// symbol and come back as localized words. Any other value gives an empty string. SuitName is the
// counterpart that gives a word for the four suits too.
std::string GameModule_Belote::SuitGlyph(rules::CardSuit suit) {
    switch (suit) {
        case rules::CardSuit::Spade:
            return "♠";
        case rules::CardSuit::Heart:
            return "♥";
        case rules::CardSuit::Club:
            return "♣";
        case rules::CardSuit::Diamond:
            return "♦";
        case rules::CardSuit::TA:
            return Localized("AllTrump");
        case rules::CardSuit::SA:
            return Localized("NoTrump");
        default:
            return "";
    }
}

std::string GameModule_Belote::SuitName(rules::CardSuit suit) {
    switch (suit) {
        case rules::CardSuit::Spade:
            return Localized("Suit_Spade");
        case rules::CardSuit::Heart:
            return Localized("Suit_Heart");
        case rules::CardSuit::Club:
            return Localized("Suit_Club");
        case rules::CardSuit::Diamond:
            return Localized("Suit_Diamond");
        case rules::CardSuit::TA:
            return Localized("AllTrump");
        case rules::CardSuit::SA:
            return Localized("NoTrump");
        default:
            return "";
    }
}

// The {0} in a name stands for the index within an array field. Some names are bound twice on
// purpose: the call label is one field for showing and hiding and another for writing its text,
// and the previous-round and menu buttons are likewise held in two fields. Renaming such a widget
// means changing both entries.
ui::WidgetList<GameModule_Belote> GameModule_Belote::DeclaredWidgets() {
    using M = GameModule_Belote;
    static constexpr ui::WidgetBinding<M> widgets[] = {
        ui::Bind<&M::seatPanels>("Player{0}#"),
        ui::Bind<&M::heads>("HeadImage{0}#"),
        ui::Bind<&M::ties>("Tie{0}#"),
        ui::Bind<&M::names>("ShowBid{0}#"),
        ui::Bind<&M::firstMarks>("CallNilFlag{0}#"),
        ui::Bind<&M::trumpBadges>("CardSuitBg{0}#"),
        ui::Bind<&M::trumpSuits>("CardSuit{0}#"),
        ui::Bind<&M::contractBadges>("BidSuitAndScore{0}#"),
        ui::Bind<&M::contractScores>("BidScore{0}#"),
        ui::Bind<&M::contractSuits>("BidSuit{0}#"),
        ui::Bind<&M::coinMarks>("CoinOrSurCoin{0}#"),
        ui::Bind<&M::coinTexts>("CoinOrSurCoinText{0}#"),
        ui::Bind<&M::callLabels>("PlayerCallBid{0}#"),
        ui::Bind<&M::callTexts>("PlayerCallBid{0}#"),
        ui::Bind<&M::bubbles>("ChatBubble{0}#"),
        ui::Bind<&M::bubbleTexts>("ChatText{0}#"),
        ui::Bind<&M::hands>("Player{0}HandCard#"),
        ui::Bind<&M::drops>("DropPos{0}#"),
        ui::Bind<&M::roots>("PlayerRoot{0}#"),
        ui::Bind<&M::usNowScore>("UsNowScore#"),
        ui::Bind<&M::theirNowScore>("TheirNowScore#"),
        ui::Bind<&M::usTotalScore>("UsTotalScore#"),
        ui::Bind<&M::theirTotalScore>("TheirTotalScore#"),
        ui::Bind<&M::goal>("Goal#"),
        ui::Bind<&M::tableBg>("TableBG#"),
        ui::Bind<&M::tableLogo>("TableLogo#"),
        ui::Bind<&M::modeMark>("GameModeMark#"),
        ui::Bind<&M::expBar>("ExpProgressImage#"),
        ui::Bind<&M::levelImage>("LvImage#"),
        ui::Bind<&M::levelText>("LVLText#"),
        ui::Bind<&M::percent>("Percent#"),
        ui::Bind<&M::previousButton>("PreviousRoundCards#"),
        ui::Bind<&M::previousRoundButton>("PreviousRoundCards#"),
        ui::Bind<&M::previousPanel>("CardsPanel#"),
        ui::Bind<&M::littleCards>("LittleCard{0}#"),
        ui::Bind<&M::menuButton>("GameModeButton#"),
        ui::Bind<&M::gameModeButton>("GameModeButton#"),
        ui::Bind<&M::deckPile>("CardsList#"),
        ui::Bind<&M::dealResult>("DealResult#"),
        ui::Bind<&M::dealResultTitle>("DealResultTitle#"),
        ui::Bind<&M::dealResultUs>("DealResultUs#"),
        ui::Bind<&M::dealResultThem>("DealResultThem#"),
    };
    return widgets;
}

// Seats are gathered first because the seat records stay empty until then, and nearly all later
// drawing goes through them.
void GameModule_Belote::OnModuleCreated() {
    GatherSeats();
    shell::GameConst::GameConfigSetting();  // the game clock and the volume
    isLookingOther = false;
    SetExpInfo();
    // A theme picked on the style screen shows at once, also on a table waiting behind the hall.
    const platform::LifeWatch alive = Watch();
    // The watch is tested before tableBg, since reading a member through a destroyed table would
    // be invalid. The order of the two conditions matters.
    themes::ThemeChangeEvent::Add([this, alive](int theme) {
        if (!platform::Expired(alive) && tableBg)
            tableBg->SetSprite(themes::SpriteManger::GetThemeSprite(themes::ThemeBackgroundName(theme)));
    });
}

// Stops the sequences owned by the table before the base class tears down. Bubble timers and the
// menu pause are started with other owners, so this call does not address them; their own watches
// cover them.
void GameModule_Belote::OnDestroy() {
    platform::Sequences().StopAll(this);
    UIModuleBase::OnDestroy();
}

// The braces fill each seat record by position, so this list has to keep the member order of
// SeatWidgets; two swapped fields of the same type would compile and show the wrong widget. Call
// it once per table: the click listener is added and not replaced, and two toggles on one click
// would cancel out.
void GameModule_Belote::GatherSeats() {
    for (std::size_t i = 0; i < seats.size(); ++i)
        seats[i] = {seatPanels[i],  heads[i],      ties[i],           names[i],          firstMarks[i],
                    trumpBadges[i], trumpSuits[i], contractBadges[i], contractScores[i], contractSuits[i],
                    coinMarks[i],   coinTexts[i],  callLabels[i],     callTexts[i],      bubbles[i],
                    bubbleTexts[i], hands[i],      drops[i],          roots[i]};
    const platform::LifeWatch alive = Watch();
    if (previousRoundButton)
        previousRoundButton->OnClick().AddListener([this, alive] {
            if (!platform::Expired(alive)) TogglePreviousRoundPanel();
        });
}

// Puts the table back to its state before a deal. It can run again for a new game, since each step
// either hides something, rewrites it or replaces the old listener.
void GameModule_Belote::InitTable() {
    shell::GameConst::GameConfigSetting();
    if (modeMark) modeMark->SetActive(false);
    ClickNewGameBtn();
    const shell::GameConst& settings = shell::GameConst::GetInstance();
    // The background sprite name is built from the saved theme index, so index 3 asks for
    // "BGImage3".
    if (tableBg)
        tableBg->SetSprite(themes::SpriteManger::GetThemeSprite(fmt::format("BGImage{0}", settings.gameThemeIndex)));
    if (tableLogo) tableLogo->SetSprite(themes::SpriteManger::GetGameModeSprite("logo"));
    HideCalls();
    SetInitTrumpCard();
    HideBubbles();
    HideHintNow();
    HideDealResult();
    if (previousButton) previousButton->SetActive(false);
    // The parent is switched, not the panel itself, to match TogglePreviousRoundPanel, which shows
    // and hides that same parent.
    if (previousPanel && previousPanel->Parent()) previousPanel->Parent()->SetActive(false);
    BlockHand(true);
    ShowUpGamerHandCards(false);
    SetPlayTint(false);
    roundEndAnimePlaying = false;
}

// Accepts a null label, so callers can write to optional widgets without testing them.
void GameModule_Belote::SetText(platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

namespace {

// A number as the current language writes it: Arabic-Indic digits in Arabic, like every Arabic text.
std::string Shown(const std::string& number) {
    return shell::ComposeForCurrentLanguage({number});
}
std::string Shown(int number) {
    return Shown(std::to_string(number));
}

}  // namespace

void GameModule_Belote::SetGoalText() {
    platform::LogInfo("初始化目标值");
    // A target equal to or above kNoTargetShown is written as a dash, and a smaller one as a
    // number.
    const int target = rules::GameController::GetInstance().targetScore;
    // Lone deals (--autoplay) have no target to show.
    SetText(goal, target >= kNoTargetShown ? std::string("-") : Shown(target));
}

void GameModule_Belote::SetScoreText() {
    const rules::GameController& game = rules::GameController::GetInstance();
    // A count started by CountScore could still be running on the round scores. It is ended first,
    // or its next tick would overwrite the exact values written below.
    for (platform::Text* t : {usNowScore, theirNowScore}) platform::Tweens().Kill(t);
    SetText(usNowScore, Shown(game.UsRoundScoreNow));
    SetText(usTotalScore, Shown(game.UsTotalScore));
    SetText(theirNowScore, Shown(game.TheirRoundScoreNow));
    SetText(theirTotalScore, Shown(game.TheirTotalScore));
}

// Rolls a score from one value to another over half a second. A count already running on the same
// text is killed, so two counters never fight over one label.
void GameModule_Belote::CountScore(platform::Text* text, int from, int to) {
    if (!text) return;
    platform::Tweens().Kill(text);
    // Adding 0.5 before the cast rounds a score of zero or more to the nearest whole number: 61.4
    // shows as 61 and 61.5 as 62. The target lets a later Kill find this count, and the link ends
    // it with the text, whose raw pointer the callback holds.
    platform::Tweens()
        .Counter(static_cast<float>(from), static_cast<float>(to), 0.5,
                 [text](float value) { text->SetText(Shown(static_cast<int>(value + 0.5f))); })
        .SetTarget(text)
        .SetLink(text->Watch());
}

// Seats 0 and 2 get one sprite and seats 1 and 3 the other, so players facing each other, who are
// partners, match.
void GameModule_Belote::SetTieColor() {
    for (int i = 0; i < 4; ++i)
        if (platform::Image* tie = seats[static_cast<std::size_t>(i)].tie)
            tie->SetSprite(themes::SpriteManger::GetInterfaceSprite(i % 2 == 0 ? "Tie0" : "Tie1"));
}

void GameModule_Belote::SetAiHeadToken() {
    const rules::PlayerController& players = rules::PlayerController::GetInstance();
    for (int i = 0; i < 4; ++i)
        if (platform::Image* head = seats[static_cast<std::size_t>(i)].head)
            head->SetSprite(themes::SpriteManger::GetAvatarSprite(players.aiHeadToken[static_cast<std::size_t>(i)]));
}

// The name in the player record wins, and aiName is used when a seat has no record. An empty name
// is replaced for seat 0 alone; at other seats it is shown as it is.
void GameModule_Belote::SetAiName() {
    rules::PlayerController& players = rules::PlayerController::GetInstance();
    for (int i = 0; i < 4; ++i) {
        const rules::PlayerInfo* seat = players.GetPlayer(i);
        std::string name = seat ? seat->playerName : players.aiName[static_cast<std::size_t>(i)];
        // A player who has not named themselves yet is simply "You".
        if (name.empty() && i == 0) name = Localized("You");
        SetText(seats[static_cast<std::size_t>(i)].name, name);
    }
}

// Seat 0 is the person at this device. The choice is stored as well as drawn, so a later
// SetAiHeadToken draws the same picture again.
void GameModule_Belote::UpdateHeadImage(int itemIndex) {
    rules::PlayerController::GetInstance().aiHeadToken[0] = itemIndex;
    if (seats[0].head) seats[0].head->SetSprite(themes::SpriteManger::GetAvatarSprite(itemIndex));
}

void GameModule_Belote::SetInitTrumpCard() {
    for (SeatWidgets& s : seats)
        for (platform::Element* e : {s.trumpBadge, s.contractBadge, s.coinMark})
            if (e) e->SetActive(false);
}

// One comparison both sets the new mark and clears the old one. An index outside 0 to 3 leaves all
// four marks hidden.
void GameModule_Belote::SetFirstPlayer() {
    const int first = rules::GameController::GetInstance().firstMovePlayerIndex;
    for (int i = 0; i < 4; ++i)
        if (platform::Element* mark = seats[static_cast<std::size_t>(i)].firstMark) mark->SetActive(i == first);
}

// Sets the bar at once, without animation. With no source a default view is used.
void GameModule_Belote::SetExpInfo() {
    const ExperienceView view = ExperienceSource() ? ExperienceSource()() : ExperienceView{};
    // A need of zero or less counts as 1, which keeps the division below defined. With 30 gained
    // of 120 needed, the bar is filled to 0.25.
    const int needed = view.needed > 0 ? view.needed : 1;
    if (expBar) expBar->SetFillAmount(static_cast<float>(view.gained) / static_cast<float>(needed));
    SetExpTexts(view);
}

// Kept apart from the bar so that PlayExpBarAnimation can choose the moment the texts change.
// Despite the name of its field, percent shows a pair such as 30/120.
void GameModule_Belote::SetExpTexts(const ExperienceView& view) {
    const int needed = view.needed > 0 ? view.needed : 1;
    SetText(percent, Shown(fmt::format("{}/{}", view.gained, needed)));
    SetText(levelText, Shown(view.level));
    if (levelImage) {
        levelImage->SetSprite(themes::SpriteManger::GetLanguageSprite("Lv"));
        // The native size is taken after the new sprite is set, because the picture depends on the
        // language and may differ in size.
        levelImage->SetNativeSize();
    }
}

// Animates the bar to the current experience. If there is no bar, the texts are still brought up
// to date through SetExpInfo.
void GameModule_Belote::PlayExpBarAnimation(bool levelUp) {
    if (!expBar) {
        SetExpInfo();
        return;
    }
    // The view is read once and copied into the callback, so the bar and the texts agree even if
    // the source changes while the bar is moving.
    const ExperienceView view = ExperienceSource() ? ExperienceSource()() : ExperienceView{};
    const float share = static_cast<float>(view.gained) / static_cast<float>(view.needed > 0 ? view.needed : 1);
    platform::Tweens().Kill(expBar);
    platform::TweenSequence fill = platform::Tweens().NewSequence();
    const platform::LifeWatch alive = Watch();
    auto writeLevel = [this, alive, view] {
        if (!platform::Expired(alive)) SetExpTexts(view);
    };
    // On a level up the bar runs full, pauses, drops to empty and then climbs to the share of the
    // new level, in about half a second. The texts change while the bar is empty, so the new level
    // does not appear beside the old progress.
    if (levelUp) {
        fill.Append(platform::FillTo(*expBar, 1, 0.2));
        fill.AppendInterval(0.1);
        fill.Append(platform::FillTo(*expBar, 0, 0.01));
        fill.AppendCallback(writeLevel);
        fill.Append(platform::FillTo(*expBar, share, 0.2));
    } else {
        fill.Append(platform::FillTo(*expBar, share, 0.4));
        fill.AppendCallback(writeLevel);
    }
    // The bar is the target, so the Kill above finds this sequence when a second animation starts
    // before the first has ended.
    fill.SetTarget(expBar).SetLink(expBar->GetElement().Watch());
}

// Shows the contract at one seat and takes the badge away from the other three, since one contract
// stands at a time. The loop compares the unmasked seat, so callers should pass 0 to 3.
void GameModule_Belote::ShowContract(int seat, rules::BidScore level, rules::CardSuit suit) {
    for (int i = 0; i < 4; ++i) {
        SeatWidgets& s = seats[static_cast<std::size_t>(i)];
        if (s.contractBadge) s.contractBadge->SetActive(i == seat);
    }
    SeatWidgets& s = seats[static_cast<std::size_t>(seat & 3)];
    // The level is used as an index into the score options, so one that is not a contract must not
    // reach the lookup. In that case the old score text stays, while the suit picture still
    // changes.
    if (rules::IsContract(level))
        SetText(s.contractScore, Shown(rules::GameDefine::CoincheScoreOptions()[static_cast<std::size_t>(level)]));
    if (s.contractSuit) s.contractSuit->SetSprite(themes::SpriteManger::GetInterfaceSprite(SuitSpriteName(suit)));
}

// Masking with 3 keeps the index within the four seats, so 5 becomes 1. The mark stays up until
// SetInitTrumpCard hides it.
void GameModule_Belote::ShowCoincheMark(int seat, bool surcoinche) {
    SeatWidgets& s = seats[static_cast<std::size_t>(seat & 3)];
    if (s.coinMark) s.coinMark->SetActive(true);
    SetText(s.coinText, Localized(surcoinche ? "SC" : "C"));
}

// Unlike a bubble, a call label has no timer. It stays until HideCalls.
void GameModule_Belote::ShowCall(int seat, const std::string& text) {
    SeatWidgets& s = seats[static_cast<std::size_t>(seat & 3)];
    if (s.callLabel) s.callLabel->SetActive(true);
    SetText(s.callText, text);
}

void GameModule_Belote::HideCalls() {
    for (SeatWidgets& s : seats)
        if (s.callLabel) s.callLabel->SetActive(false);
}

// Pops up a speech bubble and hides it after the given time. A second text at the same seat takes
// over the bubble and gets its own full time.
void GameModule_Belote::ShowBubble(int seat, const std::string& text, double seconds) {
    const auto index = static_cast<std::size_t>(seat & 3);
    SeatWidgets& s = seats[index];
    if (!s.bubble) return;
    s.bubble->SetActive(true);
    SetText(s.bubbleText, text);
    // The earlier pop is ended before the scale is set back to 0.6; otherwise two tweens would
    // drive the same scale.
    platform::Tweens().Kill(s.bubble);
    s.bubble->SetLocalScale({0.6f, 0.6f, 1});
    platform::ScaleTo(*s.bubble, 1, 0.15).SetEase(platform::EaseType::OutBack);
    // The serial tells an old timer that its bubble has been replaced. If the first text takes
    // serial 4 and a second one takes 5 before the wait ends, the first timer wakes, finds 5 where
    // it expected 4, and leaves the bubble alone.
    const std::uint64_t serial = ++bubbleSerial[index];
    platform::Element* bubble = s.bubble;
    // This coroutine takes everything as parameters and captures nothing. Parameters are copied
    // into the coroutine frame, while captures would live in the lambda object, which is gone once
    // ShowBubble returns and the wait is still running.
    auto hide = [](GameModule_Belote* self, std::size_t at, std::uint64_t mine, platform::Element* e,
                   double wait) -> platform::Sequence {
        co_await platform::WaitSeconds(wait);
        if (self->bubbleSerial[at] == mine) e->SetActive(false);
    };
    // Owned by the bubble, not the table: the table's waits are stopped as play begins, and a bubble said
    // just before must still go after its time.
    platform::Sequences().Start(hide(this, index, serial, bubble, seconds), {bubble, bubble->Watch()});
}

// Raising the serials also retires the timers still waiting, so none of them can act on a bubble
// shown later.
void GameModule_Belote::HideBubbles() {
    for (std::size_t i = 0; i < seats.size(); ++i) {
        ++bubbleSerial[i];
        if (seats[i].bubble) seats[i].bubble->SetActive(false);
    }
}

// Table hints go through the one hint manager, so a notice of another screen and a table hint never
// show at once.
void GameModule_Belote::ShowHint(const std::string& text, double seconds) {
    players::TipsManager::GetInstance().ShowText(text, seconds, true);
}

void GameModule_Belote::CloseHint() {
    players::TipsManager::GetInstance().CloseTips();
}

void GameModule_Belote::HideHintNow() {
    players::TipsManager::GetInstance().RemoveNow();
}

bool GameModule_Belote::HintShowing() const {
    return players::TipsManager::GetInstance().IsShowing();
}

// Makes the head's frame and the tie of one seat swell and shrink back. A seat outside 0 to 3 is
// ignored here, not wrapped round as in the bid methods.
void GameModule_Belote::PlayTipAnimation(int seat) {
    if (seat < 0 || seat > 3) return;
    const SeatWidgets& s = seats[static_cast<std::size_t>(seat)];
    for (platform::Element* e :
         {s.head ? s.head->GetElement().Parent() : nullptr, s.tie ? &s.tie->GetElement() : nullptr}) {
        if (!e) continue;
        // The old pulse has to end before the scale is read, because the value read is where the
        // new pulse comes to rest. A reading of 1.08 taken in mid-swell would leave the element at
        // that size.
        platform::Tweens().Kill(e, true);
        const platform::Vec3 scale = e->LocalScale();
        platform::TweenSequence pulse = platform::Tweens().NewSequence();
        pulse.Append(platform::ScaleTo(*e, scale * 1.1f, 0.12).SetEase(platform::EaseType::OutQuad));
        pulse.Append(platform::ScaleTo(*e, scale, 0.1).SetEase(platform::EaseType::OutQuad));
        pulse.SetTarget(e).SetLink(e->Watch());
    }
}

void GameModule_Belote::ShowDealResult(const std::string& title, const std::string& us, const std::string& them) {
    if (!dealResult) return;
    dealResult->SetActive(true);
    SetText(dealResultTitle, title);
    SetText(dealResultUs, us);
    SetText(dealResultThem, them);
    // The small start scale is set after the panel has been shown and filled, and the tween then
    // brings it to full size with a slight overshoot.
    dealResult->SetLocalScale({0.7f, 0.7f, 1});
    platform::ScaleTo(*dealResult, 1, 0.25).SetEase(platform::EaseType::OutBack);
}

void GameModule_Belote::HideDealResult() {
    if (dealResult) dealResult->SetActive(false);
}

// InitTable calls this on each reset, so the old listeners are removed first; without that, clicks
// would call OpenGameMenu once for every reset.
void GameModule_Belote::ClickNewGameBtn() {
    platform::Button* button = gameModeButton;
    if (!button) return;
    button->OnClick().RemoveAllListeners();
    const platform::LifeWatch alive = Watch();
    button->OnClick().AddListener([this, alive] {
        if (platform::Expired(alive) || roundEndAnimePlaying || isLookingOther) return;
        OpenGameMenu();
    });
}

// Opens the menu over the table and stops the game clock. It repeats the tests of the click
// listener because it can also be called directly.
void GameModule_Belote::OpenGameMenu() {
    if (roundEndAnimePlaying || isLookingOther) return;
    ui::UIManager& modules = ui::UIManager::GetInstance();
    if (!modules.FindModule(GoBackHomeModule::ModuleName))
        modules.PreLoadModule(GoBackHomeModule::ModuleName, ui::CanvasType::UICanvas);
    // The module is looked up again after the preload, and the cast gives null both when it is
    // missing and when it has another type. One test covers both, before any flag has changed.
    auto* menu = dynamic_cast<GoBackHomeModule*>(modules.FindModule(GoBackHomeModule::ModuleName));
    if (!menu) {
        platform::LogError("GameModule: the in-game menu cannot be made");
        return;
    }
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::OpenView);
    // The flag must be set before PauseAll starts, because that sequence waits for it to become
    // false. Set later, the wait could end at once and the game would run on behind the menu.
    isLookingOther = true;
    menu->OpenOver(*this);
    // The pause belongs to the menu, so stopping the table's sequences never leaves the clock stopped.
    platform::Sequences().Start(PauseAll(), {menu, menu->Watch()});
}

// Holds the clock at zero until isLookingOther is cleared or the table is gone. Whoever closes the
// menu resumes play by clearing that flag. The watch is tested first, so the flag is not read from
// a destroyed table.
platform::Sequence GameModule_Belote::PauseAll() {
    platform::MainLoop().Clock().SetTimeFactor(0);
    // The condition refers to the frame's own watch: what a co_await expression captures by value is
    // destroyed twice by g++ 12.
    const platform::LifeWatch alive = Watch();
    co_await platform::WaitUntil([this, &alive] { return platform::Expired(alive) || !isLookingOther; });
    // The factor is fetched after the wait and not saved before it, so a game speed changed in the
    // meantime applies at once.
    platform::MainLoop().Clock().SetTimeFactor(shell::GameConst::GameTimeFactor());
}

void GameModule_Belote::TogglePreviousRoundPanel() {
    if (!previousPanel || !previousPanel->Parent()) return;
    platform::Element* panel = previousPanel->Parent();
    panel->SetActive(!panel->ActiveSelf());
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::ViewCard);
}

// Slots beyond the end of the trick are emptied, so cards of an earlier, longer trick do not
// linger: with four slots and three cards, the fourth is cleared. The button that opens the panel
// appears here, after InitTable has hidden it.
void GameModule_Belote::UpdatePreviousRoundCards(const std::vector<rules::Card>& trick) {
    for (std::size_t i = 0; i < littleCards.size(); ++i) {
        platform::Image* image = littleCards[i];
        if (!image) continue;
        if (i < trick.size())
            image->SetSprite(themes::SpriteManger::GetLittleCardSprite(trick[i].Name()));
        else
            image->SetSprite({});
    }
    if (previousButton) previousButton->SetActive(true);
}

// ---- players::DecisionView ----

void GameModule_Belote::ShowChat(int seat, std::string_view textKey) {
    // The text is localized once and shared by the bubble and, in Coinche mode, by the lasting
    // call label.
    const std::string text = Localized(textKey);
    ShowBubble(seat, text, 1.5);
    if (rules::GameController::GetInstance().gameMode == platform::GameMode::Coinche) ShowCall(seat, text);
    // The key is compared, not the translated text, so the mark appears in every language.
    if (textKey == "Coinche" || textKey == "Surcoinche") ShowCoincheMark(seat, textKey == "Surcoinche");
}

// Announces a bid in four ways: bubble, call label, contract badge and sound. A level that is not
// a contract returns at once, which also protects the index into the score options below.
void GameModule_Belote::ShowBidScoreAndSuitChat(int seat, rules::BidScore bidScore, rules::CardSuit bidSuit) {
    if (!rules::IsContract(bidScore)) return;
    const std::string text = shell::ComposeForCurrentLanguage(
        {rules::GameDefine::CoincheScoreOptions()[static_cast<std::size_t>(bidScore)], " ", SuitGlyph(bidSuit)});
    ShowBubble(seat, text, 1.5);
    ShowCall(seat, text);
    ShowContract(seat, bidScore, bidSuit);
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::Bid);
}

// Remarks during play get a shorter bubble of 1.2 seconds and no call label, so nothing is left on
// the table afterwards.
void GameModule_Belote::ShowChatOnPlaying(int seat, std::string_view textKey) {
    ShowBubble(seat, Localized(textKey), 1.2);
}

// Moves the trump badge to the seat that chose, hiding it at the other three. The bubble spells
// the suit as a word, while bids with a score use its symbol.
void GameModule_Belote::ShowSelectTrumpSuit(int seat, rules::CardSuit suit) {
    for (int i = 0; i < 4; ++i)
        if (platform::Element* badge = seats[static_cast<std::size_t>(i)].trumpBadge) badge->SetActive(i == seat);
    SeatWidgets& s = seats[static_cast<std::size_t>(seat & 3)];
    if (s.trumpSuit) s.trumpSuit->SetSprite(themes::SpriteManger::GetInterfaceSprite(SuitSpriteName(suit)));
    ShowBubble(seat, SuitName(suit), 1.5);
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::BidOVer);
}

}  // namespace flow
