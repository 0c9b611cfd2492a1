#include "tools/art/LanguageArtPainter.h"

#include <fmt/format.h>

#include <functional>
#include <vector>

#include "tools/art/LocalizedTexts.h"
#include "tools/art/SpriteTableWriter.h"
#include "tools/art/SvgRasteriser.h"
#include "tools/art/WordPainter.h"

namespace art {
namespace {

// A word painted after the SVG body, fitted into its box.
struct WordBox {
    WordRequest word;
    double x, y, width, height;
};

struct Picture {
    std::string name;  // sprite name without the language suffix
    Surface surface;
};

class Painter {
public:
    explicit Painter(const LanguageArtJob& job)
        : job(job), texts(job.localizationFolder, job.languageFolder), arabic(job.languageFolder == "Arabic") {}

    WordRequest Word(const std::string& key, const std::string& english, WordStyle style, int size,
                     bool serif = false) const {
        return {texts.Get(key, english), style, size, arabic, serif};
    }

    // An SVG body (cards are referenced relative to Art/) with words laid over it.
    Surface Compose(int width, int height, const std::string& body, const std::vector<WordBox>& words) const {
        const std::string svg = fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)svg",
            width, height, body);
        SvgRasteriser raster = SvgRasteriser::FromText(svg, job.resourceRoot + "/Art/compose.svg");
        Surface surface = raster.Render(width, height);
        Context cr = MakeContext(surface.get());
        for (const WordBox& box : words) {
            Surface word = WordPainter::Paint(box.word);
            PaintFitted(cr.get(), word.get(), box.x, box.y, box.width, box.height);
        }
        return surface;
    }

    const LanguageArtJob& job;
    LocalizedTexts texts;
    bool arabic;
};

const char* kPanel =
    R"svg(<defs><linearGradient id="paper" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fffaf0"/><stop offset="1" stop-color="#f1e4c8"/></linearGradient></defs>
<rect x="4" y="4" width="{w}" height="{h}" rx="28" fill="url(#paper)" stroke="#b88a3b" stroke-width="4"/>
<rect x="16" y="16" width="{iw}" height="{ih}" rx="20" fill="none" stroke="#d9b56a" stroke-width="2" stroke-dasharray="2 6" stroke-linecap="round"/>
<rect x="40" y="104" width="{lw}" height="3" rx="1.5" fill="#d9b56a"/>)svg";

std::string Panel(int width, int height) {
    return fmt::format(fmt::runtime(kPanel), fmt::arg("w", width - 8), fmt::arg("h", height - 8),
                       fmt::arg("iw", width - 32), fmt::arg("ih", height - 32), fmt::arg("lw", width - 80));
}

std::string Card(const std::string& name, double x, double y, double width) {
    return fmt::format(R"svg(<rect x="{0}" y="{1}" width="{2}" height="{3}" rx="8" fill="#000000" opacity="0.18" transform="translate(3,4)"/><image x="{0}" y="{1}" width="{2}" height="{3}" xlink:href="Cards/Normal/{4}.png"/>)svg",
                       x, y, width, width * 373.0 / 240.0, name);
}

std::string Pill(double x, double y, double width, double height, const char* top, const char* bottom) {
    return fmt::format(R"svg(<defs><linearGradient id="p{0}{1}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{4}"/><stop offset="1" stop-color="{5}"/></linearGradient></defs>
<rect x="{0}" y="{1}" width="{2}" height="{3}" rx="{6}" fill="url(#p{0}{1})" stroke="#00000040" stroke-width="2"/>
<rect x="{7}" y="{8}" width="{9}" height="{10}" rx="{11}" fill="#ffffff" opacity="0.18"/>)svg",
                       x, y, width, height, top, bottom, height / 2, x + 8, y + 4, width - 16, height * 0.4, height * 0.2);
}

// A row of cards with the points each one scores under it.
Surface CardOrder(const Painter& p, const std::string& key, const std::string& english,
                  const std::vector<std::pair<std::string, int>>& cards) {
    const int width = 1000, height = 430;
    std::string body = Panel(width, height);
    std::vector<WordBox> words = {{p.Word(key, english, WordStyle::Title, 72), 40, 22, 920, 76}};
    const double cardWidth = 104, gap = 12, left = (width - cards.size() * (cardWidth + gap) + gap) / 2;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Right-to-left readers meet the strongest card on the right.
        const std::size_t slot = p.arabic ? cards.size() - 1 - i : i;
        const double x = left + slot * (cardWidth + gap);
        body += Card(cards[i].first, x, 128, cardWidth);
        body += Pill(x + 8, 306 + 34, cardWidth - 16, 50, "#3a6ea5", "#1f4770");
        words.push_back({{std::to_string(cards[i].second), WordStyle::Label, 60, false}, x + 16, 346, cardWidth - 32, 38});
    }
    // An arrow along the row says "strongest first" without words.
    const double start = p.arabic ? width - left : left, end = p.arabic ? left : width - left;
    const double tip = p.arabic ? end + 14 : end - 14;
    body += fmt::format(R"svg(<path d="M{0},318 H{1}" stroke="#b88a3b" stroke-width="4"/><path d="M{1},310 L{2},318 L{1},326 Z" fill="#b88a3b"/>)svg",
                        start, tip, end);
    return p.Compose(width, height, body, words);
}

std::string SuitSymbol(char suit, double x, double y, double size) {
    static const char* kSpade = "M0,-11 C5,-5 11,-2 11,3 C11,7 6,9 2,6 L4,12 H-4 L-2,6 C-6,9 -11,7 -11,3 C-11,-2 -5,-5 0,-11 Z";
    static const char* kHeart = "M0,10 C-6,4 -11,0 -11,-5 C-11,-10 -4,-11 0,-6 C4,-11 11,-10 11,-5 C11,0 6,4 0,10 Z";
    static const char* kDiamond = "M0,-12 L8.5,0 L0,12 L-8.5,0 Z";
    const double scale = size / 24.0;
    if (suit == 'c')
        return fmt::format(R"svg(<g transform="translate({},{}) scale({})" fill="#1b1b1b"><circle cx="0" cy="-5" r="5"/><circle cx="-5.5" cy="2" r="5"/><circle cx="5.5" cy="2" r="5"/><path d="M-1.5,2 L-4,12 H4 L1.5,2 Z"/></g>)svg",
                           x, y, scale);
    const char* path = suit == 's' ? kSpade : suit == 'h' ? kHeart : kDiamond;
    const char* colour = suit == 's' ? "#1b1b1b" : "#d21f2c";
    return fmt::format(R"svg(<path transform="translate({},{}) scale({})" d="{}" fill="{}"/>)svg", x, y, scale, path, colour);
}

Surface SuitSelectFirst(const Painter& p) {
    const int width = 1000, height = 430;
    std::string body = Panel(width, height);
    body += Card("h11", 430, 128, 140);
    // Take comes first in the reading direction.
    const double take = p.arabic ? 620 : 150, pass = p.arabic ? 150 : 620;
    body += Pill(take, 226, 230, 84, "#4cb050", "#2e7d32");
    body += Pill(pass, 226, 230, 84, "#9aa3ad", "#626b75");
    std::vector<WordBox> words = {
        {p.Word("Art_RuleSuitSelect1", "Round 1: take the turned suit", WordStyle::Title, 72), 40, 22, 920, 76},
        {p.Word("Take", "Take", WordStyle::Label, 60), take + 20, 238, 190, 60},
        {p.Word("Pass", "Pass", WordStyle::Label, 60), pass + 20, 238, 190, 60}};
    return p.Compose(width, height, body, words);
}

Surface SuitSelectSecond(const Painter& p) {
    const int width = 1000, height = 430;
    std::string body = Panel(width, height);
    const char suits[4] = {'s', 'h', 'c', 'd'};
    for (int i = 0; i < 4; ++i) {
        const double cx = 200 + i * 140;
        body += fmt::format(R"svg(<circle cx="{0}" cy="250" r="56" fill="#ffffff" stroke="#b88a3b" stroke-width="4"/>)svg", cx);
        body += SuitSymbol(suits[i], cx, 252, 64);
    }
    // The turned card's suit (hearts here) cannot be named again.
    body += R"svg(<path d="M300,210 L380,290 M380,210 L300,290" stroke="#c62828" stroke-width="10" stroke-linecap="round" opacity="0.85"/>)svg";
    body += Pill(770, 212, 190, 76, "#9aa3ad", "#626b75");
    std::vector<WordBox> words = {
        {p.Word("Art_RuleSuitSelect2", "Round 2: name another suit", WordStyle::Title, 72), 40, 22, 920, 76},
        {p.Word("Pass", "Pass", WordStyle::Label, 60), 786, 224, 158, 52}};
    return p.Compose(width, height, body, words);
}

Surface CoincheSelect(const Painter& p) {
    const int width = 1000, height = 430;
    std::string body = Panel(width, height);
    std::vector<WordBox> words = {
        {p.Word("Art_CoincheRuleSelect", "Bid 80 to 160, Capot or General", WordStyle::Title, 72), 40, 22, 920, 76}};
    const int bids[9] = {80, 90, 100, 110, 120, 130, 140, 150, 160};
    for (int i = 0; i < 9; ++i) {
        const double x = 52 + i * 100;
        const char* top = i < 3 ? "#6fbf73" : i < 6 ? "#f0b429" : "#ef7d57";
        const char* bottom = i < 3 ? "#388e3c" : i < 6 ? "#c77c02" : "#c0392b";
        body += Pill(x, 140, 90, 70, top, bottom);
        words.push_back({{std::to_string(bids[i]), WordStyle::Label, 60, false}, x + 10, 150, 70, 50});
    }
    body += Pill(180, 240, 300, 76, "#8e6fd1", "#5b3fa3");
    body += Pill(520, 240, 300, 76, "#3a6ea5", "#1f4770");
    words.push_back({p.Word("Capot", "Capot", WordStyle::Label, 60), 200, 250, 260, 56});
    words.push_back({p.Word("General", "General", WordStyle::Label, 60), 540, 250, 260, 56});
    const char suits[4] = {'s', 'h', 'c', 'd'};
    for (int i = 0; i < 4; ++i) body += SuitSymbol(suits[i], 380 + i * 80, 370, 44);
    return p.Compose(width, height, body, words);
}

Surface CoincheResult(const Painter& p) {
    const int width = 1000, height = 430;
    std::string body = Panel(width, height);
    std::vector<WordBox> words = {
        {p.Word("Art_CoincheRuleResult", "Make your contract to score", WordStyle::Title, 72), 40, 22, 920, 76}};
    const std::string points = p.texts.Get("Art_Points", "pts");
    struct Row {
        int score;
        bool made;
    };
    const Row rows[2] = {{124, true}, {96, false}};
    for (int i = 0; i < 2; ++i) {
        const double y = 132 + i * 140;
        body += Pill(60, y, 220, 100, "#f0b429", "#c77c02");
        words.push_back({{"110", WordStyle::Label, 72, false}, 80, y + 14, 120, 72});
        body += SuitSymbol('h', 238, y + 50, 50);
        body += fmt::format(R"svg(<path d="M310,{0} H380" stroke="#b88a3b" stroke-width="8" stroke-linecap="round"/><path d="M376,{1} L400,{0} L376,{2} Z" fill="#b88a3b"/>)svg",
                            y + 50, y + 36, y + 64);
        // Logical order in every language: Pango lays the number and the word out in the script's direction.
        const std::string scored = std::to_string(rows[i].score) + " " + points;
        words.push_back({{scored, WordStyle::Dark, 72, p.arabic}, 420, y + 14, 220, 72});
        body += rows[i].made
                    ? fmt::format(R"svg(<circle cx="720" cy="{0}" r="44" fill="#43a047"/><path d="M698,{0} L714,{1} L744,{2}" stroke="#ffffff" stroke-width="11" fill="none" stroke-linecap="round" stroke-linejoin="round"/>)svg",
                                  y + 50, y + 68, y + 30)
                    : fmt::format(R"svg(<circle cx="720" cy="{0}" r="44" fill="#e53935"/><path d="M702,{1} L738,{2} M738,{1} L702,{2}" stroke="#ffffff" stroke-width="11" stroke-linecap="round"/>)svg",
                                  y + 50, y + 32, y + 68);
        words.push_back({rows[i].made ? p.Word("Art_Made", "Made", WordStyle::Dark, 72)
                                      : p.Word("Art_Down", "Down", WordStyle::Dark, 72),
                         780, y + 18, 180, 64});
    }
    return p.Compose(width, height, body, words);
}

// Four suit medallions in a row, for the mode logos.
Surface SuitRow(double medallion, bool engraved) {
    const int width = static_cast<int>(medallion * 4.6), height = static_cast<int>(medallion * 1.1);
    std::string body;
    const char suits[4] = {'s', 'h', 'c', 'd'};
    for (int i = 0; i < 4; ++i) {
        const double cx = medallion * (0.6 + i * 1.15), cy = height / 2.0;
        if (engraved) {
            body += fmt::format(R"svg(<g opacity="0.28"><circle cx="{0}" cy="{1}" r="{2}" fill="none" stroke="#ffffff" stroke-width="{3}"/></g>)svg",
                                cx, cy, medallion * 0.48, medallion * 0.05);
            std::string symbol = SuitSymbol(suits[i], cx, cy + 1, medallion * 0.58);
            // Engraved: the symbols take the cloth's pale print instead of card colours.
            for (const char* colour : {"#1b1b1b", "#d21f2c"}) {
                for (auto at = symbol.find(colour); at != std::string::npos; at = symbol.find(colour))
                    symbol.replace(at, 7, "#ffffff");
            }
            body += "<g opacity=\"0.28\">" + symbol + "</g>";
        } else {
            body += fmt::format(R"svg(<circle cx="{0}" cy="{1}" r="{2}" fill="#fffaf0" stroke="#c9982e" stroke-width="{3}"/>)svg",
                                cx, cy, medallion * 0.48, medallion * 0.06);
            body += SuitSymbol(suits[i], cx, cy + 1, medallion * 0.58);
        }
    }
    const std::string svg = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)svg", width,
        height, body);
    return SvgRasteriser::FromText(svg).Render(width, height);
}

// Pictures stacked top to bottom, centred.
Surface Stack(const std::vector<cairo_surface_t*>& parts, int gap) {
    int width = 0, height = 0;
    for (cairo_surface_t* part : parts) {
        width = std::max(width, Width(part));
        height += Height(part) + gap;
    }
    Surface out = MakeSurface(width, height - gap);
    Context cr = MakeContext(out.get());
    int y = 0;
    for (cairo_surface_t* part : parts) {
        cairo_set_source_surface(cr.get(), part, (width - Width(part)) / 2.0, y);
        cairo_paint(cr.get());
        y += Height(part) + gap;
    }
    return out;
}

std::string FileName(std::string name) {
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

}  // namespace

bool LanguageArtPainter::Paint(const LanguageArtJob& job) {
    const Painter p(job);
    std::vector<Picture> pictures;
    // Widths in layout units the screens leave for each word; the quit dialog caps its two at 340.
    auto word = [&](const char* name, const std::string& key, const std::string& english, WordStyle style, int size,
                    int maxWidth) {
        pictures.push_back({name, WordPainter::PaintWithin(p.Word(key, english, style, size), maxWidth)});
    };
    word("WIN", "Win", "Victory", WordStyle::Banner, 150, 760);
    word("FINISHED", "Art_RoundComplete", "Round Complete", WordStyle::Banner, 120, 960);
    word("LEVEL UP", "Art_LevelUp", "Level Up!", WordStyle::Banner, 130, 900);
    word("Lv", "Art_Level", "Lv", WordStyle::Label, 56, 150);
    word("Attention", "Art_Attention", "Attention", WordStyle::Title, 84, 560);
    word("QUIT", "Art_Quit", "Quit", WordStyle::Label, 64, 320);
    word("BACK", "Art_Back", "Back", WordStyle::Label, 64, 320);

    for (const auto& [suffix, key] : {std::pair<const char*, const char*>{"b", "Belote"}, {"c", "Coinche"}}) {
        // The table logo, printed into the cloth.
        Surface engravedWord = WordPainter::PaintWithin(p.Word(key, key, WordStyle::Engraved, 110, true), 640);
        Surface engravedSuits = SuitRow(70, true);
        pictures.push_back({std::string("logo_") + suffix, Stack({engravedSuits.get(), engravedWord.get()}, 6)});
        // The hall logo, the game's name in gold under the four suits.
        Surface hallWord = WordPainter::PaintWithin(p.Word(key, key, WordStyle::Banner, 150, true), 760);
        Surface hallSuits = SuitRow(96, false);
        pictures.push_back({std::string("logo_hall_") + suffix, Stack({hallSuits.get(), hallWord.get()}, 4)});
        // The mode button's picture: the name of the mode a tap switches to.
        Surface modeWord = WordPainter::PaintWithin(p.Word(key, key, WordStyle::Label, 64, true), 320);
        Surface modeSuits = SuitRow(40, false);
        pictures.push_back({std::string("GameMode_") + suffix, Stack({modeSuits.get(), modeWord.get()}, 2)});
    }

    pictures.push_back({"RuleTrump", CardOrder(p, "Art_RuleTrump", "Trump order",
                                               {{"h11", 20}, {"h9", 14}, {"h14", 11}, {"h10", 10}, {"h13", 4}, {"h12", 3}, {"h8", 0}, {"h7", 0}})});
    pictures.push_back({"RuleNoTrump", CardOrder(p, "Art_RuleNoTrump", "Plain suit order",
                                                 {{"s14", 11}, {"s10", 10}, {"s13", 4}, {"s12", 3}, {"s11", 2}, {"s9", 0}, {"s8", 0}, {"s7", 0}})});
    pictures.push_back({"RuleSuitSelect1", SuitSelectFirst(p)});
    pictures.push_back({"RuleSuitSelect2", SuitSelectSecond(p)});
    pictures.push_back({"CoincheRuleSelect", CoincheSelect(p)});
    pictures.push_back({"CoincheRuleResult", CoincheResult(p)});

    bool ok = true;
    SpriteTableWriter table;
    const std::string folder = "Art/Language/" + job.languageFolder;
    for (const Picture& picture : pictures) {
        const std::string texture = folder + "/" + FileName(picture.name) + ".png";
        ok = WritePng(picture.surface.get(), job.resourceRoot + "/" + texture) && ok;
        table.Add(fmt::format("{}_{}", picture.name, job.languageIndex), texture,
                  {0, 0, Width(picture.surface.get()), Height(picture.surface.get())});
    }
    return table.Write(job.resourceRoot + "/SpriteTable/" + job.tableName + ".json") && ok;
}

}  // namespace art
