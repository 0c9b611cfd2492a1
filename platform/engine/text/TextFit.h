#pragma once
// Whether every text label of a tree fits its box, measured with the renderer's fonts and line breaks
// (the engine's text measurer). Screens are held to it in CTest in every language, so a translation
// that runs out of its box is found before a player sees it.
#include <string>
#include <vector>

#include "platform/engine/Vec2.h"

namespace platform {

class Element;
class TextMeasurer;

struct TextFitProblem {
    std::string element;  // path from the checked root, "TitleModule/PlayBtn#/Label"
    std::string text;
    std::string what;  // "overflows its box", "is cut", "does not fit even shrunk"
    Vec2 needed;       // at the size it is drawn (the smallest for a shrinking label)
    Vec2 box;
};

// Every text label under root, hidden ones too (they show later). A label that shrinks passes when
// it fits at some size down to the renderer's smallest; one that cuts is reported when anything is
// cut; one that overflows when it overflows.
std::vector<TextFitProblem> CheckTextFit(const Element& root, TextMeasurer& measurer);

std::string Describe(const TextFitProblem& problem);

}  // namespace platform
