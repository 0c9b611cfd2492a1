#pragma once
// Cuts the 32 cards from 7 to ace out of an aisleriot-style deck SVG (one element per card, "spade_1",
// "heart_queen"), optionally dresses every face with an overlay drawn over the whole card, and writes
// the faces one PNG each plus the small trick-history cards packed in one sheet, with their sprite tables.
#include <string>

namespace art {

struct CardDeckJob {
    std::string deckFile;      // the deck SVG (svgz accepted)
    std::string overlayFile;   // optional SVG drawn over each face, stretched to the card
    std::string resourceRoot;  // the build's resource folder; texture paths are relative to it
    std::string faceFolder;    // e.g. "Art/Cards/Normal"
    std::string faceTable;     // e.g. "CardTexture_Normal"
    int faceWidth = 240;
    std::string littleSheet;  // e.g. "Art/Cards/LittleCards_Normal.png"; empty: no small cards
    std::string littleTable;  // e.g. "LittleCards_Normal"
    int littleWidth = 84;
};

class CardDeckExporter {
public:
    // False when the deck cannot be read or a card is missing from it; every problem is reported.
    static bool Export(const CardDeckJob& job);
    // "s14" -> "spade_1", "h11" -> "heart_jack".
    static std::string DeckElementId(char suitLetter, int number);
};

}  // namespace art
