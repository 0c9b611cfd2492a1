/*
 * Cuts cards out of a single deck drawing and renders each one at up to two sizes: a face saved as
 * its own PNG, and a small copy painted into a shared sheet. While the cards are drawn, each
 * picture's name and rectangle are collected in a sprite table. The sheet and the tables are
 * written after the loop, once their contents are complete. An unreadable input stops the export
 * before anything is written, while later problems are remembered in one flag and the work goes
 * on.
 */
#include "tools/art/CardDeckExporter.h"

#include <cmath>
#include <iostream>
#include <optional>

#include "tools/art/SpriteTableWriter.h"
#include "tools/art/SvgRasteriser.h"

namespace art {
namespace {

// This order decides the rows of the small sheet; the rows of the deck drawing follow a different
// order, given by GridRow.
constexpr char kSuitLetters[4] = {'s', 'h', 'c', 'd'};
// One column for each rank from ace to seven, so every suit fills exactly one row.
constexpr int kSheetColumns = 8;

int GridRow(char suitLetter) {
    switch (suitLetter) {
        case 'c': return 0;
        case 'd': return 1;
        case 'h': return 2;
        default: return 3;
    }
}

std::string CardName(char suitLetter, int number) { return std::string(1, suitLetter) + std::to_string(number); }

}  // namespace

std::string CardDeckExporter::DeckElementId(char suitLetter, int number) {
    std::string suit;
    switch (suitLetter) {
        case 's': suit = "spade"; break;
        case 'h': suit = "heart"; break;
        case 'c': suit = "club"; break;
        default: suit = "diamond"; break;
    }
    // The ace is 14 in the game's numbering but 1 in the deck, while ranks 7 to 10 keep their
    // number, as in "club_7".
    switch (number) {
        case 14: return suit + "_1";
        case 13: return suit + "_king";
        case 12: return suit + "_queen";
        case 11: return suit + "_jack";
        default: return suit + "_" + std::to_string(number);
    }
}

bool CardDeckExporter::Export(const CardDeckJob& job) {
    SvgRasteriser deck = SvgRasteriser::FromFile(job.deckFile);
    if (!deck.Ok()) return false;
    std::optional<SvgRasteriser> overlay;
    if (!job.overlayFile.empty()) {
        overlay.emplace(SvgRasteriser::FromFile(job.overlayFile));
        if (!overlay->Ok()) return false;
    }

    // Aisleriot decks lay the cards out on a grid of 13 columns (ace to king) and 5 rows (clubs,
    // diamonds, hearts, spades, then jokers and back); each card is cut from its own cell.
    const SvgRasteriser::Box document = deck.DocumentBox();
    const double cellWidth = document.width / 13, cellHeight = document.height / 5;
    // Stops here because the sizes below divide by these values.
    if (cellWidth <= 0 || cellHeight <= 0) {
        std::cerr << "art: " << job.deckFile << " has no size\n";
        return false;
    }
    const std::optional<double> aspect = cellWidth / cellHeight;
    // The height follows the deck's own proportions: a 2600 by 1500 drawing has cells of 200 by
    // 300, so a face 240 wide becomes 360 high and a small card 84 wide becomes 126.
    const int faceHeight = static_cast<int>(std::lround(job.faceWidth / *aspect));
    const int littleHeight = static_cast<int>(std::lround(job.littleWidth / *aspect));
    const int littleGap = 2;  // keeps neighbours from bleeding into each other when the sheet is filtered

    SpriteTableWriter faces, littles;
    Surface sheet = MakeSurface(kSheetColumns * (job.littleWidth + littleGap), 4 * (littleHeight + littleGap));
    Context sheetDraw = MakeContext(sheet.get());
    bool ok = true;
    for (int suit = 0; suit < 4; ++suit) {
        for (int number = 14; number >= 7; --number) {
            const std::string id = DeckElementId(kSuitLetters[suit], number);
            const std::string name = CardName(kSuitLetters[suit], number);
            if (!deck.HasElement(id)) {
                std::cerr << "art: " << job.deckFile << " has no card #" << id << "\n";
                ok = false;
                // Carrying on lets one run report every missing card.
                continue;
            }
            // The ace comes first in the drawing, so 14 maps to column 0, the king to 12 and the
            // seven to 6.
            const int column = number == 14 ? 0 : number - 1;
            const double cellX = document.x + column * cellWidth;
            const double cellY = document.y + GridRow(kSuitLetters[suit]) * cellHeight;
            Surface face = deck.RenderElementInCell(id, cellX, cellY, cellWidth, cellHeight, job.faceWidth, faceHeight);
            // Only the face is dressed; the small card is rendered from the deck again and stays
            // plain.
            if (overlay) {
                Context cr = MakeContext(face.get());
                overlay->RenderInto(cr.get(), 0, 0, job.faceWidth, faceHeight);
            }
            const std::string texture = job.faceFolder + "/" + name + ".png";
            // The write stands left of && so that it still runs after an earlier failure.
            ok = WritePng(face.get(), job.resourceRoot + "/" + texture) && ok;
            faces.Add(name, texture, {0, 0, job.faceWidth, faceHeight});

            if (job.littleSheet.empty()) continue;
            // Drawn from the vector card, not shrunk from the face, so the small indices stay sharp.
            Surface little =
                deck.RenderElementInCell(id, cellX, cellY, cellWidth, cellHeight, job.littleWidth, littleHeight);
            // The slot depends on suit and rank, not on a running count, so a missing card leaves
            // its place empty and the others do not move. The queen of hearts gets 1 * 8 + 2 = 10,
            // which is column 2, row 1; with small cards of 84 by 126 that is x 172, y 128.
            const int slot = suit * 8 + (14 - number);
            const int x = (slot % kSheetColumns) * (job.littleWidth + littleGap);
            const int y = (slot / kSheetColumns) * (littleHeight + littleGap);
            cairo_set_source_surface(sheetDraw.get(), little.get(), x, y);
            cairo_paint(sheetDraw.get());
            littles.Add(name, job.littleSheet, {x, y, job.littleWidth, littleHeight});
        }
    }
    ok = faces.Write(job.resourceRoot + "/SpriteTable/" + job.faceTable + ".json") && ok;
    if (!job.littleSheet.empty()) {
        ok = WritePng(sheet.get(), job.resourceRoot + "/" + job.littleSheet) && ok;
        ok = littles.Write(job.resourceRoot + "/SpriteTable/" + job.littleTable + ".json") && ok;
    }
    return ok;
}

}  // namespace art
