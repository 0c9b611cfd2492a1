#include "tools/art/ModeLogos.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/art/ArtShapes.h"
#include "tools/art/SvgRasteriser.h"

namespace art {
namespace {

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
            // Engraved: the symbols take the cloth's pale print instead of card colours.
            const std::string symbol = shapes::SuitSymbol(suits[i], cx, cy + 1, medallion * 0.58, "#ffffff");
            body += "<g opacity=\"0.28\">" + symbol + "</g>";
        } else {
            body += fmt::format(R"svg(<circle cx="{0}" cy="{1}" r="{2}" fill="#fffaf0" stroke="#c9982e" stroke-width="{3}"/>)svg",
                                cx, cy, medallion * 0.48, medallion * 0.06);
            body += shapes::SuitSymbol(suits[i], cx, cy + 1, medallion * 0.58);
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

}  // namespace

std::vector<std::pair<std::string, Surface>> ModeLogos::Paint(const WordLayout& p) {
    std::vector<std::pair<std::string, Surface>> logos;
    for (const auto& [suffix, key] : {std::pair<const char*, const char*>{"b", "Belote"}, {"c", "Coinche"}}) {
        // The table logo, printed into the cloth.
        Surface engravedWord = WordPainter::PaintWithin(p.Word(key, key, WordStyle::Engraved, 110, true), 640);
        Surface engravedSuits = SuitRow(70, true);
        logos.push_back({std::string("logo_") + suffix, Stack({engravedSuits.get(), engravedWord.get()}, 6)});
        // The hall logo, the game's name in gold under the four suits.
        Surface hallWord = WordPainter::PaintWithin(p.Word(key, key, WordStyle::Banner, 150, true), 760);
        Surface hallSuits = SuitRow(96, false);
        logos.push_back({std::string("logo_hall_") + suffix, Stack({hallSuits.get(), hallWord.get()}, 4)});
        // The mode button's picture: the name of the mode a tap switches to.
        Surface modeWord = WordPainter::PaintWithin(p.Word(key, key, WordStyle::Label, 64, true), 320);
        Surface modeSuits = SuitRow(40, false);
        logos.push_back({std::string("GameMode_") + suffix, Stack({modeSuits.get(), modeWord.get()}, 2)});
    }

    return logos;
}

}  // namespace art
