#pragma once
// SVG snippets the word pictures are built from: the paper panel, a card of the Normal design, a glossy
// pill and the four suit symbols.
#include <string>

namespace art::shapes {

// The paper panel of the rule pictures, with the rule under its title.
std::string Panel(int width, int height);
// A face of the Normal design ("h11"), referenced relative to Art/, with a soft shadow.
std::string Card(const std::string& name, double x, double y, double width);
std::string Pill(double x, double y, double width, double height, const char* top, const char* bottom);
// 's', 'h', 'c' or 'd', centred on (x, y), size pixels tall, in card colours unless an ink is given.
std::string SuitSymbol(char suit, double x, double y, double size, const char* ink = nullptr);

}  // namespace art::shapes
