/*
 * Keeps one deal's results as plain values and turns them into a score sheet with an animated
 * reveal. The Update methods store values while the sheet is hidden, OpenModuleView copies them
 * into the cells through FillRows, and Present then scrolls the rows and counts the totals up.
 * From there the path splits: below the target the sheet waits for OnClickContinue, otherwise
 * Present shows the badge and runs CloseSheet into game over. Both paths end in ResetScore, which
 * clears the deal's values but not the totals last shown, because the next count starts from
 * those.
 */
#include "progress/ending/SettlementScoreModule.h"

#include <algorithm>

#include "flow/game/GameFSM.h"
#include "flow/round/GameDriver.h"
#include "flow/table/GameModule_Belote.h"
#include "flow/table/SuitPictures.h"
#include "platform/core/Log.h"
#include "platform/engine/ElementTweens.h"
#include "platform/engine/components/Button.h"
#include "platform/engine/components/Image.h"
#include "platform/engine/components/ScrollArea.h"
#include "platform/engine/components/Text.h"
#include "platform/time/MainLoop.h"
#include "platform/time/SequenceScheduler.h"
#include "platform/time/SequenceWaits.h"
#include "platform/time/TweenManager.h"
#include "rules/GameController.h"
#include "rules/GameDefine.h"
#include "services/ads/AdPlacements.h"
#include "services/analytics/LogManager.h"
#include "shell/localization/LanguageService.h"
#include "shell/localization/TextComposition.h"
#include "shell/settings/GameConst.h"
#include "shell/themes/SpriteManger.h"
#include "shell/ui/SoundManager.h"
#include "shell/ui/UIViewController.h"

namespace progress {
namespace {

// Serves both as the step between shown rows and as the unit of the scroll content's height, so
// LayOutRows keeps the two in agreement.
constexpr float kRowPitch = 64;
constexpr float kMaskAlpha = 128.0f / 255.0f;
// Where the winner's badge (pivot at its bottom middle) hangs: just under the winner's total, clear of
// the totals' row and inside the rows' width, so it covers no score.
platform::Vec2 BadgePlace(const platform::Text& total, const platform::Element& badge) {
    const platform::Element& cell = total.GetElement();
    // A cell without a parent stands in for its own row, so the bounds below always have an
    // element to come from.
    const platform::Element* row = cell.Parent() ? cell.Parent() : &cell;
    const platform::LayoutRect rows = row->WorldBounds();
    const float left = rows.Min().x, right = rows.Max().x;
    const float half = badge.SizeDelta().x / 2;  // at its full size, which it grows to
    // std::clamp needs its lower bound not to exceed the upper, so a badge as wide as the row or
    // wider is centred instead. In a row from 0 to 600, a badge 200 wide under a cell at 50 is
    // pushed to 100, and its left edge meets the row's.
    const float x = right - left > 2 * half ? std::clamp(cell.WorldPosition().x, left + half, right - half)
                                            : (left + right) / 2;
    // The pivot is at the badge's bottom, so going down by its full height brings its top edge to
    // the row's lower edge.
    return {x, rows.y - badge.SizeDelta().y};  // the picture has its own margin
}

rules::GameController& Game() {
    return rules::GameController::GetInstance();
}

std::string Localized(const char* key) {
    return shell::LanguageService::GetInstance().GetStringByKey(key, "Not Found");
}

// Partners sit opposite each other: seats 0 and 2 are US, seats 1 and 3 are THEM.
rules::Group SideOfSeat(int seat) {
    return seat % 2 == 0 ? rules::Group::US : rules::Group::THEM;
}

// The card points with the last trick's ten apart, on the side that won it ("82+10").
std::string PointsText(int points, bool lastTrick) {
    // Below ten there is nothing to split off, so the number is written whole rather than with a
    // negative first part. Exactly 10 with the last trick gives "0+10".
    if (!lastTrick || points < 10) return std::to_string(points);
    return std::to_string(points - 10) + "+10";
}

}  // namespace

ui::WidgetList<SettlementScoreModule> SettlementScoreModule::DeclaredWidgets() {
    using M = SettlementScoreModule;
    // WinImage# and ContinueBtn# are each bound twice, once as the element to show or hide and
    // once as the component on it. The {0} names fill the arrays that At(row) indexes, so their
    // numbering has to follow the order of SheetRow.
    static constexpr ui::WidgetBinding<M> widgets[] = {
        ui::Bind<&M::mask>("SheetMask#"),
        ui::Bind<&M::panel>("SheetPanel#"),
        ui::Bind<&M::scrollRect>("RowScroll#"),
        ui::Bind<&M::winUIView>("WinImage#"),
        ui::Bind<&M::winImage>("WinImage#"),
        ui::Bind<&M::continueElement>("ContinueBtn#"),
        ui::Bind<&M::continueBtn>("ContinueBtn#"),
        ui::Bind<&M::usTrumpIcon>("UsTrumpIcon#"),
        ui::Bind<&M::themTrumpIcon>("ThemTrumpIcon#"),
        ui::Bind<&M::rowElements>("Row{0}#"),
        ui::Bind<&M::usCells>("Us{0}#"),
        ui::Bind<&M::themCells>("Them{0}#"),
    };
    return widgets;
}

void SettlementScoreModule::OnModuleCreated() {
    // Registering at creation lets the deal's scoring reach the sheet before it has ever been
    // opened.
    Game().SetScoreSheet(this);
    if (continueBtn) {
        // The listener holds a raw this, so it tests the watch first and does nothing once the
        // module is gone.
        const platform::LifeWatch alive = Watch();
        continueBtn->OnClick().AddListener([this, alive] {
            if (!platform::Expired(alive)) OnClickContinue();
        });
    }
}

void SettlementScoreModule::OnDestroy() {
    // HasInstance keeps teardown from asking for a controller that no longer exists, and the
    // comparison leaves a sheet registered later in place.
    if (rules::GameController::HasInstance() && Game().GetScoreSheet() == this) Game().SetScoreSheet(nullptr);
}

// ---- filled by the deal's scoring ----

void SettlementScoreModule::UpdateTrump(rules::Group group, rules::CardSuit trumpCardSuit) {
    (group == rules::Group::US ? UsTrumpValue : ThemTrumpValue) = trumpCardSuit;
}

// Only the named side's suit and contract are written; the other side keeps what it had until
// ResetScore. The Coinche words go by the seat that called, which may be on the side that did not
// bid.
void SettlementScoreModule::UpdateBidSuitAndScore(rules::Group group, rules::CardSuit cardSuit,
                                                  rules::BidScore bidScore) {
    const bool us = group == rules::Group::US;
    (us ? UsTrumpValue : ThemTrumpValue) = cardSuit;
    const auto& texts = rules::GameDefine::CoincheScoreOptions();
    // The bid doubles as an index into the option texts; a value past their end leaves the
    // contract cell empty instead of reading outside the list.
    const auto level = static_cast<std::size_t>(bidScore);
    (us ? UsContractValue : ThemContractValue) = level < texts.size() ? texts[level] : std::string();
    const rules::GameController& table = Game();
    if (table.hasCoinche)
        (SideOfSeat(table.hasCoinchePlayerIndex) == rules::Group::US ? UsCoincheValue : ThemCoincheValue) =
            Localized("Coinche");
    // Runs after the Coinche check, so if both calls came from the same side, the later word
    // replaces the earlier one in their shared cell.
    if (table.hasSurCoinche)
        (SideOfSeat(table.hasSurCoinchePlayerIndex) == rules::Group::US ? UsCoincheValue : ThemCoincheValue) =
            Localized("Surcoinche");
}

// In Belote mode the trump must already be stored when this runs, because the result word depends
// on which side holds it. The subtotals cover card points and belote only; declarations, capot and
// hung points arrive through their own methods.
void SettlementScoreModule::UpdateBasicScore(int UsPointDone, int UsBeloteScore, int ThemPointDone,
                                             int ThemBeloteScore) {
    UsPointDoneValue = UsPointDone;
    UsBeloteScoreValue = UsBeloteScore;
    ThemPointDoneValue = ThemPointDone;
    ThemBeloteScoreValue = ThemBeloteScore;
    UsTotalValue = UsPointDone + UsBeloteScore;
    ThemTotalValue = ThemPointDone + ThemBeloteScore;
    if (shell::GameConst::GetInstance().gameMode == platform::GameMode::Coinche)
        UpdateBasicScore_Coinche();
    else
        UpdateBasicScore_Belote(UsTotalValue, ThemTotalValue);
}

void SettlementScoreModule::UpdateBasicScore_Belote(int us, int them) {
    // The word goes on the side that holds the trump; with none, nothing is written.
    const bool usTook = UsTrumpValue != rules::CardSuit::Default;
    const bool themTook = ThemTrumpValue != rules::CardSuit::Default;
    // Without a taker there is no contract to judge, so the result texts and colours stay as they
    // were.
    if (!usTook && !themTook) return;
    // If both sides had a trump stored, US would count as the taker.
    const int taker = usTook ? us : them;
    const int other = usTook ? them : us;
    // The taker needs strictly more than the other side. With US as taker, 102 to 80 gives "Done",
    // 81 to 81 "Hanging" and 70 to 92 "Failed".
    const char* key = taker > other ? "Done" : taker == other ? "Hanging" : "Failed";
    const platform::Color color = taker > other ? DoneColor : taker == other ? HangingColor : FailColor;
    (usTook ? UsResultValue : ThemResultValue) = Localized(key);
    (usTook ? UsResultColor : ThemResultColor) = color;
}

void SettlementScoreModule::UpdateBasicScore_Coinche() {
    // The result word comes with UpdateResult_Coinche; Coinche never hangs.
}

void SettlementScoreModule::UpdateDeclarationScore(int UsDeclarationScore, int ThemDeclarationScore) {
    UsDeclarationScoreValue = UsDeclarationScore;
    ThemDeclarationScoreValue = ThemDeclarationScore;
}

void SettlementScoreModule::UpdateCapotScore() {
    // The bonus goes to a side that won all eight tricks. Nothing is set to zero here, so a value
    // from an earlier deal is removed only by ResetScore.
    if (Game().UsWinRoudNum == 8) UsCapotValue = 90;
    if (Game().TheirWinRoudNum == 8) ThemCapotValue = 90;
}

void SettlementScoreModule::UpdateHungScore(rules::Group group, int HungScore) {
    (group == rules::Group::US ? UsHungScoreValue : ThemHungScoreValue) = HungScore;
}

void SettlementScoreModule::UpdateScore(int UsScore, int ThemScore) {
    UsScoreValue = UsScore;
    ThemScoreValue = ThemScore;
}

// Writes the result for one side only, so the other side's cell stays empty after a ResetScore.
void SettlementScoreModule::UpdateResult_Coinche(rules::Group group, bool isWin) {
    const bool us = group == rules::Group::US;
    (us ? UsResultValue : ThemResultValue) = Localized(isWin ? "Done" : "Failed");
    (us ? UsResultColor : ThemResultColor) = isWin ? DoneColor : FailColor;
}

void SettlementScoreModule::UpdateTotalScore(int UsTotalScore, int ThemTotalScore) {
    UsTotalScoreValue = UsTotalScore;
    ThemTotalScoreValue = ThemTotalScore;
}

// Touches the stored values and not the cells, so a sheet that is still fading out keeps its text.
// shownUsTotal and shownThemTotal are left alone on purpose: the next FillRows compares the new
// totals with them.
void SettlementScoreModule::ResetScore() {
    UsTrumpValue = ThemTrumpValue = rules::CardSuit::Default;
    UsPointDoneValue = ThemPointDoneValue = 0;
    UsBeloteScoreValue = ThemBeloteScoreValue = 0;
    UsTotalValue = ThemTotalValue = 0;
    UsContractValue.clear();
    ThemContractValue.clear();
    UsResultValue.clear();
    ThemResultValue.clear();
    UsResultColor = ThemResultColor = HangingColor;
    UsCapotValue = ThemCapotValue = 0;
    UsCoincheValue.clear();
    ThemCoincheValue.clear();
    UsDeclarationScoreValue = ThemDeclarationScoreValue = 0;
    UsHungScoreValue = ThemHungScoreValue = 0;
    UsScoreValue = ThemScoreValue = 0;
    UsTotalScoreValue = ThemTotalScoreValue = 0;
}

// ---- what the sheet shows ----

// Cells are written as the current language writes numbers (Arabic-Indic digits in Arabic), like the
// table's scores.
void SettlementScoreModule::SetCell(SheetRow row, const std::string& us, const std::string& them) {
    // Each cell is checked separately, so a layout that lacks one still shows the rest.
    if (platform::Text* t = usCells[At(row)]) t->SetText(shell::ComposeForCurrentLanguage({us}));
    if (platform::Text* t = themCells[At(row)]) t->SetText(shell::ComposeForCurrentLanguage({them}));
}

void SettlementScoreModule::ShowRow(SheetRow row, bool shown) {
    if (platform::Element* e = rowElements[At(row)]) e->SetActive(shown);
}

std::string SettlementScoreModule::Shown(SheetRow row, rules::Group group) const {
    // Reads the text back from the cell, so it reports what is displayed, localized digits
    // included, and not the stored value.
    const platform::Text* t = (group == rules::Group::US ? usCells : themCells)[At(row)];
    return t ? t->GetText() : std::string();
}

bool SettlementScoreModule::RowShown(SheetRow row) const {
    const platform::Element* e = rowElements[At(row)];
    return e && e->ActiveSelf();
}

platform::Color SettlementScoreModule::ResultColor(rules::Group group) const {
    const platform::Text* t = (group == rules::Group::US ? usCells : themCells)[At(SheetRow::Result)];
    return t ? t->GetColor() : platform::Color{};
}

bool SettlementScoreModule::BadgeShown() const {
    // Asks about the whole hierarchy, so a badge left active under a hidden parent does not count
    // as shown.
    return winUIView && winUIView->ActiveInHierarchy();
}

bool SettlementScoreModule::IsOpen() const {
    // During the closing fade the element is still active; the closing flag makes the sheet count
    // as shut from the start of that fade.
    return GetElement().ActiveSelf() && !closing;
}

bool SettlementScoreModule::TargetReached() const {
    const int target = Game().targetScore;
    // Meeting the target exactly is enough, and either side can do it. The answer turns false
    // again once ResetScore has zeroed the totals, so it must be asked before that.
    return UsTotalScoreValue >= target || ThemTotalScoreValue >= target;
}

void SettlementScoreModule::ShowTrumpIcon(platform::Image* icon, rules::CardSuit suit) {
    if (!icon) return;
    // CardSuit::Default means the side has no trump; the icon is then hidden and no sprite is
    // looked up for it.
    const bool shown = suit != rules::CardSuit::Default;
    icon->GetElement().SetActive(shown);
    if (shown) icon->SetSprite(themes::SpriteManger::GetInterfaceSprite(flow::SuitSpriteName(suit)));
}

// Copies the stored values into the cells. Visibility is settled first because LayOutRows, at the
// end, stacks only the active rows. Hidden rows are filled too, which does no harm.
void SettlementScoreModule::FillRows() {
    const rules::GameController& table = Game();
    const bool coinche = shell::GameConst::GetInstance().gameMode == platform::GameMode::Coinche;
    ShowRow(SheetRow::Declaration, table.Is_DeClaration);
    // One side with a value is enough to show the row, and the other side then reads 0.
    ShowRow(SheetRow::Capot, UsCapotValue != 0 || ThemCapotValue != 0);
    ShowRow(SheetRow::Hung, UsHungScoreValue != 0 || ThemHungScoreValue != 0);
    ShowRow(SheetRow::Coinche, coinche && table.hasCoinche);
    ShowRow(SheetRow::Contract, coinche);

    ShowTrumpIcon(usTrumpIcon, UsTrumpValue);
    ShowTrumpIcon(themTrumpIcon, ThemTrumpValue);
    SetCell(SheetRow::Trump, flow::GameModule_Belote::SuitName(UsTrumpValue),
            flow::GameModule_Belote::SuitName(ThemTrumpValue));
    // The parity of the winner's seat decides which column gets the "+10" split, so exactly one
    // side is treated as the last trick's winner.
    const bool usLast = table.LastRoundWinner % 2 == 0;
    SetCell(SheetRow::Points, PointsText(UsPointDoneValue, usLast), PointsText(ThemPointDoneValue, !usLast));
    SetCell(SheetRow::Belote, std::to_string(UsBeloteScoreValue), std::to_string(ThemBeloteScoreValue));
    SetCell(SheetRow::Subtotal, std::to_string(UsTotalValue), std::to_string(ThemTotalValue));
    SetCell(SheetRow::Contract, UsContractValue, ThemContractValue);
    SetCell(SheetRow::Result, UsResultValue, ThemResultValue);
    if (platform::Text* t = usCells[At(SheetRow::Result)]) t->SetColor(UsResultColor);
    if (platform::Text* t = themCells[At(SheetRow::Result)]) t->SetColor(ThemResultColor);
    SetCell(SheetRow::Capot, std::to_string(UsCapotValue), std::to_string(ThemCapotValue));
    SetCell(SheetRow::Coinche, UsCoincheValue, ThemCoincheValue);
    SetCell(SheetRow::Declaration, std::to_string(UsDeclarationScoreValue), std::to_string(ThemDeclarationScoreValue));
    SetCell(SheetRow::Hung, std::to_string(UsHungScoreValue), std::to_string(ThemHungScoreValue));
    SetCell(SheetRow::Deal, std::to_string(UsScoreValue), std::to_string(ThemScoreValue));

    // The totals count on from what the last deal showed; a new game starts them from 0.
    if (UsTotalScoreValue < shownUsTotal || ThemTotalScoreValue < shownThemTotal) shownUsTotal = shownThemTotal = 0;
    // The cells start at the old totals and Present counts on from there: after a sheet that ended
    // on 162, a new total of 250 runs from 162 to 250. If either new total is lower than the one
    // shown, both sides start from 0.
    SetCell(SheetRow::Total, std::to_string(shownUsTotal), std::to_string(shownThemTotal));
    LayOutRows();
}

void SettlementScoreModule::LayOutRows() {
    // Hidden rows leave no gap: the shown ones stack from the top of the list.
    float y = 0;
    int shown = 0;
    for (platform::Element* row : rowElements) {
        // Skipped rows advance neither y nor the counter, so positions and shading both follow the
        // visible rows. The third visible row sits at -128 whatever is hidden above it.
        if (!row || !row->ActiveSelf()) continue;
        row->SetAnchoredPosition({0, -y});
        // Shading alternates by visible position, and the last row, the total, keeps its own
        // alpha.
        if (platform::Image* shade = row->GetComponent<platform::Image>(); shade && row != rowElements.back())
            shade->SetAlpha(shown % 2 == 0 ? 0.06f : 0.0f);
        y += kRowPitch;
        ++shown;
    }
    // The content becomes exactly as tall as the visible rows, for example 9 * 64 = 576, so
    // scrolling to the end stops at the last one.
    if (platform::Element* content = scrollRect ? scrollRect->Content() : nullptr)
        content->SetSizeDelta({content->SizeDelta().x, y});
}

// ---- opening, continue, closing ----

void SettlementScoreModule::OpenModuleView() {
    UIModuleBase::OpenModuleView();
    // Clears the flag in case an earlier closing was stopped before it could do so; otherwise
    // IsOpen would stay false and continue would be ignored.
    closing = false;
    services::ShowBannerAd();
    // The badge of a finished game may still be active from the last opening; Present shows it
    // again only when a total reaches the target.
    if (winUIView) winUIView->SetActive(false);
    if (winImage) winImage->SetSprite(themes::SpriteManger::GetLanguageSprite("WIN"));
    if (mask) mask->SetColor({0, 0, 0, kMaskAlpha});
    // With the target reached there is no next deal to continue to, and the sheet closes by
    // itself.
    if (continueElement) continueElement->SetActive(!TargetReached());
    // Must come before Present, which scrolls the content height set here and counts from the
    // shown totals settled here.
    FillRows();
    services::TryInterstitialAtNextRound();
    // Ends whatever this sheet still had running, so two presentations never drive the same cells.
    platform::Sequences().StopAll(this);
    platform::Sequences().Start(Present(), {this, Watch()});
}

// Runs in strict order: scroll, count, then either stop and wait for the player or show the badge
// and close. The panel's pop and rise are tweens that play alongside the scroll and are not waited
// for.
platform::Sequence SettlementScoreModule::Present() {
    counting = true;
    if (panel) {
        panel->SetLocalScale({0.85f, 0.85f, 1});
        platform::ScaleTo(*panel, 1, 0.35).SetEase(platform::EaseType::OutBack).SetLink(panel->Watch());
        // The sheet rises by half the banner, so its bottom rows stay clear of it.
        const float room = services::BannerRoom();
        platform::AnchoredMoveTo(*panel, {panel->AnchoredPosition().x, room > 0 ? room / 2 : 1}, 1)
            .SetEase(platform::EaseType::Linear)
            .SetLink(panel->Watch());
    }
    // The rows scroll from the top to the bottom at scrollSpeed (positions per second).
    if (scrollRect) {
        scrollRect->SetVerticalProgress(0);
        co_await platform::NextFrame();
        for (float at = 0; at < 1 && scrollRect;) {
            co_await platform::NextFrame();
            // At a scrollSpeed of 1 the whole list takes about a second, whatever its length. The
            // speed has to be above 0, or the loop never ends and the totals never count. The cap
            // at 1 keeps a long frame from overshooting.
            at = std::min(1.0f, at + scrollSpeed * static_cast<float>(platform::MainLoop().Clock().GameDelta()));
            scrollRect->SetVerticalProgress(at);
        }
    }
    // The totals count up to the new ones, showing whole points on the way.
    const int fromUs = shownUsTotal, fromThem = shownThemTotal;
    const int toUs = UsTotalScoreValue, toThem = ThemTotalScoreValue;
    platform::Text* usTotal = usCells[At(SheetRow::Total)];
    platform::Text* themTotal = themCells[At(SheetRow::Total)];
    for (auto [cell, from, to] : {std::tuple{usTotal, fromUs, toUs}, std::tuple{themTotal, fromThem, toThem}}) {
        // A plain pointer for the counter: the web compiler cannot capture a structured binding.
        platform::Text* text = cell;
        if (!text) continue;
        // The cell is set as the tween's target so that OnClickContinue can kill the count through
        // it; the link ends the tween along with the cell.
        platform::Tweens()
            .Counter(static_cast<float>(from), static_cast<float>(to), kCountSeconds,
                     [text](float value) {
                         text->SetText(shell::ComposeForCurrentLanguage({std::to_string(static_cast<int>(value))}));
                     })
            .SetTarget(text)
            .SetLink(text->Watch());
    }
    co_await platform::WaitSeconds(kCountSeconds);
    // The counter cuts fractions off and runs on its own clock, so the exact totals are written
    // once more when the wait is over.
    SetCell(SheetRow::Total, std::to_string(toUs), std::to_string(toThem));
    shownUsTotal = toUs;
    shownThemTotal = toThem;
    counting = false;
    // The ordinary end of a deal: the sheet stays open and the round-end flags stay raised until
    // OnClickContinue releases them.
    if (!TargetReached()) co_return;

    // The game is over: the badge under the greater total (equal totals go to THEM), then the close.
    badgeUnderUs = toUs > toThem;
    platform::Text* under = badgeUnderUs ? usTotal : themTotal;
    if (winUIView && under) {
        winUIView->SetActive(true);
        winUIView->SetWorldPosition(BadgePlace(*under, *winUIView));
        // The badge grows from 0.3 to full size; BadgePlace has already reserved the full size, so
        // growing does not push it out of the row.
        winUIView->SetLocalScale({0.3f, 0.3f, 1});
        platform::ScaleTo(*winUIView, 1, 0.4).SetEase(platform::EaseType::OutBack).SetLink(winUIView->Watch());
        ui::SoundManager::GetInstance().PlaySound(ui::SoundType::RankUp);
    }
    // Released before the closing delay, so the table's menu already works while the badge is on
    // show.
    ReleaseRoundEnd();
    co_await platform::WaitSeconds(kAutoCloseSeconds);
    co_await platform::WaitFor(platform::Sequences().Start(CloseSheet(true), {this, Watch()}));
}

// The flag exists in two places, the table and the view controller, and both have to drop. Either
// may be absent, in which case only the other is cleared.
void SettlementScoreModule::ReleaseRoundEnd() {
    flow::GameFSM* game = flow::GameFSM::instance;
    if (game && game->Table()) game->Table()->roundEndAnimePlaying = false;
    if (ui::UIViewController* controller = ui::UIViewController::GetInstance())
        controller->roundEndAnimePlaying = false;
}

void SettlementScoreModule::OnClickContinue() {
    // Ignores taps while the sheet is closing, so one deal cannot be continued twice, and leaves a
    // finished game to Present's own closing.
    if (!IsOpen() || TargetReached()) return;
    ui::SoundManager::GetInstance().PlaySound(ui::SoundType::CommonBtnClick);
    services::LogManager::GetInstance().LogSceneButton("Continue");
    flow::GameFSM* game = flow::GameFSM::instance;
    if (game && game->Driver()) game->Driver()->NextDeal();
    // The player may continue in the middle of the count. Present is stopped where it stands, so
    // the lines below do what it would have done at its end. ContinueLater has to start after
    // this, or it would be stopped as well.
    platform::Sequences().StopAll(this);
    // The counters are tweens of their own and survive the stopped sequence; left alive they would
    // go on writing to the total cells.
    platform::Tweens().Kill(usCells[At(SheetRow::Total)]);
    platform::Tweens().Kill(themCells[At(SheetRow::Total)]);
    // Recorded before ContinueLater resets the stored totals, so the next sheet counts on from
    // this deal's result even if the count was cut short.
    shownUsTotal = UsTotalScoreValue;
    shownThemTotal = ThemTotalScoreValue;
    counting = false;
    ReleaseRoundEnd();
    platform::Sequences().Start(ContinueLater(), {this, Watch()});
}

platform::Sequence SettlementScoreModule::ContinueLater() {
    // The sheet closes while the next deal waits its second.
    platform::Sequences().Start(CloseSheet(false), {this, Watch()});
    // The wait runs beside the closing fade instead of after it, so the next deal is held back by
    // one second in all, not two.
    co_await platform::WaitSeconds(kContinueSeconds);
    if (flow::GameFSM* game = flow::GameFSM::instance) {
        // The instance is looked up after the wait because the game may have gone in the meantime.
        game->isSettleScore = false;
        game->isNextGame = true;
    }
    ResetScore();
}

platform::Sequence SettlementScoreModule::CloseSheet(bool gameOver) {
    // Set before the fade, so that IsOpen is false while the sheet is still visible.
    closing = true;
    services::HideBannerAd();
    if (mask) platform::FadeTo(*mask, 0, kMaskFadeSeconds).SetLink(mask->Watch());
    // The panel shrinks in half the time of the mask's fade, so it has settled before the sheet is
    // hidden.
    if (panel) platform::ScaleTo(*panel, 0.9f, kMaskFadeSeconds * 0.5).SetLink(panel->Watch());
    co_await platform::WaitSeconds(kMaskFadeSeconds);
    // Only the game-over path ends the game and resets here; after continue, ContinueLater does
    // the reset. Without a driver the controller is told directly, so game over is still reached.
    if (gameOver) {
        flow::GameFSM* game = flow::GameFSM::instance;
        if (game && game->Driver())
            game->Driver()->EndGame();  // reset for a next deal, then ToGameOver raises isOver
        else
            Game().ToGameOver();
        ResetScore();
    }
    CloseModuleViewAnime();  // hidden, and off the back key's stack
    // Lowered only after the view is hidden, so IsOpen does not turn true again for a moment at
    // the end of the fade.
    closing = false;
}

}  // namespace progress
