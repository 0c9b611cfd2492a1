/*
 * Draws the rule pictures as SVG on a 1000 by 430 panel. Each method gathers shapes in a body
 * string and texts in a list of WordBox, then hands both to Compose, so the two must agree on
 * coordinates although they are kept apart. Shapes are appended in paint order, later ones over
 * earlier ones. Where p.arabic is consulted for a position, places are swapped or mirrored across
 * the panel's width.
 */
#include "tools/art/RulePictures.h"

#include <fmt/format.h>

#include "tools/art/ArtShapes.h"

namespace art {
namespace {

// A row of cards with the points each one scores under it.
Surface CardOrder(const WordLayout& p, const std::string& key, const std::string& english,
                  const std::vector<std::pair<std::string, int>>& cards) {
    const int width = 1000, height = 430;
    std::string body = shapes::Panel(width, height);
    std::vector<WordBox> words = {{p.Word(key, english, WordStyle::Title, 72), 40, 22, 920, 76}};
    // Centres the row. The last card has no gap after it, hence the + gap: eight cards span 8 *
    // 116 - 12 = 916, so left is 42.
    const double cardWidth = 104, gap = 12, left = (width - cards.size() * (cardWidth + gap) + gap) / 2;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Right-to-left readers meet the strongest card on the right.
        const std::size_t slot = p.arabic ? cards.size() - 1 - i : i;
        // For Arabic the first of eight cards takes slot 7, at 42 + 7 * 116 = 854, while the list
        // itself stays strongest first.
        const double x = left + slot * (cardWidth + gap);
        body += shapes::Card(cards[i].first, x, 128, cardWidth);
        body += shapes::Pill(x + 8, 306 + 34, cardWidth - 16, 50, "#3a6ea5", "#1f4770");
        // The points are plain digits, so they bypass the text lookup of p.Word. The box sits 8
        // units inside the pill on both sides.
        words.push_back({{std::to_string(cards[i].second), WordStyle::Label, 60, false}, x + 16, 346, cardWidth - 32, 38});
    }
    // An arrow along the row says "strongest first" without words.
    const double start = p.arabic ? width - left : left, end = p.arabic ? left : width - left;
    // The shaft stops 14 units short, at the base of the arrowhead, so its blunt end does not
    // cover the point. Left to right it runs from 42 to 944 with the point at 958; for Arabic it
    // runs from 958 to 56 with the point at 42.
    const double tip = p.arabic ? end + 14 : end - 14;
    body += fmt::format(R"svg(<path d="M{0},318 H{1}" stroke="#b88a3b" stroke-width="4"/><path d="M{1},310 L{2},318 L{1},326 Z" fill="#b88a3b"/>)svg",
                        start, tip, end);
    return p.Compose(width, height, body, words);
}

}  // namespace

// Cards are drawn in just the order listed; nothing sorts them by points, which is what keeps the
// 8 ahead of the 7 though both score 0.
Surface RulePictures::TrumpOrder(const WordLayout& p) {
    return CardOrder(p, "Art_RuleTrump", "Trump order",
                     {{"h11", 20}, {"h9", 14}, {"h14", 11}, {"h10", 10}, {"h13", 4}, {"h12", 3}, {"h8", 0}, {"h7", 0}});
}

// Compared with the trump list, the 11 falls from 20 points to 2 and the 9 from 14 to 0, so both
// move down the row.
Surface RulePictures::PlainOrder(const WordLayout& p) {
    return CardOrder(p, "Art_RuleNoTrump", "Plain suit order",
                     {{"s14", 11}, {"s10", 10}, {"s13", 4}, {"s12", 3}, {"s11", 2}, {"s9", 0}, {"s8", 0}, {"s7", 0}});
}

Surface RulePictures::SuitSelectFirst(const WordLayout& p) {
    const int width = 1000, height = 430;
    std::string body = shapes::Panel(width, height);
    // Spans 430 to 570, the middle of the panel, so it needs no mirroring.
    body += shapes::Card("h11", 430, 128, 140);
    // Take comes first in the reading direction.
    const double take = p.arabic ? 620 : 150, pass = p.arabic ? 150 : 620;
    // The two places are mirror images: 150 to 380 and 620 to 850 lie equally far from the edges.
    // The labels below are placed from the same take and pass, so they follow their pills.
    body += shapes::Pill(take, 226, 230, 84, "#4cb050", "#2e7d32");
    body += shapes::Pill(pass, 226, 230, 84, "#9aa3ad", "#626b75");
    std::vector<WordBox> words = {
        {p.Word("Art_RuleSuitSelect1", "Round 1: take the turned suit", WordStyle::Title, 72), 40, 22, 920, 76},
        {p.Word("Take", "Take", WordStyle::Label, 60), take + 20, 238, 190, 60},
        {p.Word("Pass", "Pass", WordStyle::Label, 60), pass + 20, 238, 190, 60}};
    return p.Compose(width, height, body, words);
}

Surface RulePictures::SuitSelectSecond(const WordLayout& p) {
    const int width = 1000, height = 430;
    std::string body = shapes::Panel(width, height);
    const char suits[4] = {'s', 'h', 'c', 'd'};
    for (int i = 0; i < 4; ++i) {
        // Centres fall at 200, 340, 480 and 620. The cross below has fixed coordinates around 340,
        // 250, so it marks 'h' only while this order and spacing stand.
        const double cx = 200 + i * 140;
        body += fmt::format(R"svg(<circle cx="{0}" cy="250" r="56" fill="#ffffff" stroke="#b88a3b" stroke-width="4"/>)svg", cx);
        body += shapes::SuitSymbol(suits[i], cx, 252, 64);
    }
    // The turned card's suit (hearts here) cannot be named again.
    body += R"svg(<path d="M300,210 L380,290 M380,210 L300,290" stroke="#c62828" stroke-width="10" stroke-linecap="round" opacity="0.85"/>)svg";
    body += shapes::Pill(770, 212, 190, 76, "#9aa3ad", "#626b75");
    std::vector<WordBox> words = {
        {p.Word("Art_RuleSuitSelect2", "Round 2: name another suit", WordStyle::Title, 72), 40, 22, 920, 76},
        {p.Word("Pass", "Pass", WordStyle::Label, 60), 786, 224, 158, 52}};
    return p.Compose(width, height, body, words);
}

Surface RulePictures::CoincheSelect(const WordLayout& p) {
    const int width = 1000, height = 430;
    std::string body = shapes::Panel(width, height);
    std::vector<WordBox> words = {
        {p.Word("Art_CoincheRuleSelect", "Bid 80 to 160, Capot or General", WordStyle::Title, 72), 40, 22, 920, 76}};
    const int bids[9] = {80, 90, 100, 110, 120, 130, 140, 150, 160};
    for (int i = 0; i < 9; ++i) {
        // Pills are 90 wide in steps of 100, so the nine run from 52 to 942.
        const double x = 52 + i * 100;
        // Three colour bands of three bids: 80 to 100, 110 to 130 and 140 to 160. Both chains must
        // keep the same limits, or a pill would mix the colours of two bands.
        const char* top = i < 3 ? "#6fbf73" : i < 6 ? "#f0b429" : "#ef7d57";
        const char* bottom = i < 3 ? "#388e3c" : i < 6 ? "#c77c02" : "#c0392b";
        body += shapes::Pill(x, 140, 90, 70, top, bottom);
        words.push_back({{std::to_string(bids[i]), WordStyle::Label, 60, false}, x + 10, 150, 70, 50});
    }
    body += shapes::Pill(180, 240, 300, 76, "#8e6fd1", "#5b3fa3");
    body += shapes::Pill(520, 240, 300, 76, "#3a6ea5", "#1f4770");
    words.push_back({p.Word("Capot", "Capot", WordStyle::Label, 60), 200, 250, 260, 56});
    words.push_back({p.Word("General", "General", WordStyle::Label, 60), 540, 250, 260, 56});
    const char suits[4] = {'s', 'h', 'c', 'd'};
    for (int i = 0; i < 4; ++i) body += shapes::SuitSymbol(suits[i], 380 + i * 80, 370, 44);
    return p.Compose(width, height, body, words);
}

Surface RulePictures::CoincheResult(const WordLayout& p) {
    const int width = 1000, height = 430;
    std::string body = shapes::Panel(width, height);
    std::vector<WordBox> words = {
        {p.Word("Art_CoincheRuleResult", "Make your contract to score", WordStyle::Title, 72), 40, 22, 920, 76}};
    // Fetched as a bare string, since it is joined to each row's score before it becomes a single
    // word.
    const std::string points = p.texts.Get("Art_Points", "pts");
    struct Row {
        int score;
        bool made;
    };
    // The outcome is stated, not computed: 124 reaches the 110 contract drawn in both rows, 96
    // does not. A changed score needs its flag checked by hand.
    const Row rows[2] = {{124, true}, {96, false}};
    // Right-to-left readers meet the contract on the right; the marks themselves are not mirrored.
    const auto at = [&](double x) { return p.arabic ? width - x : x; };
    // A box is given by its left edge, so mirroring must also take off its width: box(60, 220)
    // becomes 1000 - 60 - 220 = 720 for Arabic, whereas the point at(238) is simply 762.
    const auto box = [&](double x, double w) { return p.arabic ? width - x - w : x; };
    for (int i = 0; i < 2; ++i) {
        const double y = 132 + i * 140;
        body += shapes::Pill(box(60, 220), y, 220, 100, "#f0b429", "#c77c02");
        words.push_back({{"110", WordStyle::Label, 72, p.arabic}, box(80, 120), y + 14, 120, 72});
        body += shapes::SuitSymbol('h', at(238), y + 50, 50);
        // Passing each x through at also turns the arrow round: its head runs from 376 to 400, or
        // from 624 to 600 for Arabic.
        body += fmt::format(R"svg(<path d="M{3},{0} H{4}" stroke="#b88a3b" stroke-width="8" stroke-linecap="round"/><path d="M{5},{1} L{6},{0} L{5},{2} Z" fill="#b88a3b"/>)svg",
                            y + 50, y + 36, y + 64, at(310), at(380), at(376), at(400));
        // Logical order in every language: Pango lays the number and the word out in the script's direction.
        const std::string scored = std::to_string(rows[i].score) + " " + points;
        words.push_back({{scored, WordStyle::Dark, 72, p.arabic}, box(420, 220), y + 14, 220, 72});
        const double cx = at(720);
        body += rows[i].made
                    ? fmt::format(R"svg(<circle cx="{3}" cy="{0}" r="44" fill="#43a047"/><path d="M{4},{0} L{5},{1} L{6},{2}" stroke="#ffffff" stroke-width="11" fill="none" stroke-linecap="round" stroke-linejoin="round"/>)svg",
                                  y + 50, y + 68, y + 30, cx, cx - 22, cx - 6, cx + 24)
                    : fmt::format(R"svg(<circle cx="{3}" cy="{0}" r="44" fill="#e53935"/><path d="M{4},{1} L{5},{2} M{5},{1} L{4},{2}" stroke="#ffffff" stroke-width="11" stroke-linecap="round"/>)svg",
                                  y + 50, y + 32, y + 68, cx, cx - 18, cx + 18);
        words.push_back({rows[i].made ? p.Word("Art_Made", "Made", WordStyle::Dark, 72)
                                      : p.Word("Art_Down", "Down", WordStyle::Dark, 72),
                         box(780, 180), y + 18, 180, 64});
    }
    return p.Compose(width, height, body, words);
}

}  // namespace art
