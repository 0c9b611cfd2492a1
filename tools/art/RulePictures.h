#pragma once
// The rule book's pictures for one language: the card order in trump and in a plain suit, the two rounds
// of the Belote trump choice, the Coinche bids and how a contract is scored.
#include "tools/art/Surface.h"
#include "tools/art/WordLayout.h"

namespace art {

class RulePictures {
public:
    static Surface TrumpOrder(const WordLayout& words);
    static Surface PlainOrder(const WordLayout& words);
    static Surface SuitSelectFirst(const WordLayout& words);
    static Surface SuitSelectSecond(const WordLayout& words);
    static Surface CoincheSelect(const WordLayout& words);
    static Surface CoincheResult(const WordLayout& words);
};

}  // namespace art
