/*
 * Builds small pieces of SVG text that a caller places inside its own document. Each function
 * turns position and size into attributes and returns markup without an enclosing svg element, so
 * the caller supplies the root, the namespaces and the drawing order. No state is kept between
 * calls.
 */
#include "tools/art/ArtShapes.h"

#include <fmt/format.h>

namespace art::shapes {
namespace {

// The placeholders are named, and each one must have a matching fmt::arg in Panel, or formatting
// throws at run time.
const char* kPanel =
    R"svg(<defs><linearGradient id="paper" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fffaf0"/><stop offset="1" stop-color="#f1e4c8"/></linearGradient></defs>
<rect x="4" y="4" width="{w}" height="{h}" rx="28" fill="url(#paper)" stroke="#b88a3b" stroke-width="4"/>
<rect x="16" y="16" width="{iw}" height="{ih}" rx="20" fill="none" stroke="#d9b56a" stroke-width="2" stroke-dasharray="2 6" stroke-linecap="round"/>
<rect x="40" y="104" width="{lw}" height="3" rx="1.5" fill="#d9b56a"/>)svg";

}  // namespace

std::string Panel(int width, int height) {
    // The outer sheet sits 4 in from each edge and the dotted frame 16 in, so a 400 wide panel
    // gives w 392, iw 368 and a title line of 320.
    return fmt::format(fmt::runtime(kPanel), fmt::arg("w", width - 8), fmt::arg("h", height - 8),
                       fmt::arg("iw", width - 32), fmt::arg("ih", height - 32), fmt::arg("lw", width - 80));
}

std::string Card(const std::string& name, double x, double y, double width) {
    // Height follows from width in the ratio 373 to 240, so a width of 120 gives 186.5. The image
    // uses xlink:href, so the enclosing document has to declare the xlink prefix.
    return fmt::format(R"svg(<rect x="{0}" y="{1}" width="{2}" height="{3}" rx="8" fill="#000000" opacity="0.18" transform="translate(3,4)"/><image x="{0}" y="{1}" width="{2}" height="{3}" xlink:href="Cards/Normal/{4}.png"/>)svg",
                       x, y, width, width * 373.0 / 240.0, name);
}

std::string Pill(double x, double y, double width, double height, const char* top, const char* bottom) {
    // The gloss is inset 8 at each side and takes 40% of the height: a 50 high pill has end radius
    // 25 and a gloss 20 high with radius 10.
    return fmt::format(R"svg(<defs><linearGradient id="p{0}{1}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{4}"/><stop offset="1" stop-color="{5}"/></linearGradient></defs>
<rect x="{0}" y="{1}" width="{2}" height="{3}" rx="{6}" fill="url(#p{0}{1})" stroke="#00000040" stroke-width="2"/>
<rect x="{7}" y="{8}" width="{9}" height="{10}" rx="{11}" fill="#ffffff" opacity="0.18"/>)svg",
                       x, y, width, height, top, bottom, height / 2, x + 8, y + 4, width - 16, height * 0.4, height * 0.2);
}

std::string SuitSymbol(char suit, double x, double y, double size, const char* ink) {
    static const char* kSpade = "M0,-11 C5,-5 11,-2 11,3 C11,7 6,9 2,6 L4,12 H-4 L-2,6 C-6,9 -11,7 -11,3 C-11,-2 -5,-5 0,-11 Z";
    static const char* kHeart = "M0,10 C-6,4 -11,0 -11,-5 C-11,-10 -4,-11 0,-6 C4,-11 11,-10 11,-5 C11,0 6,4 0,10 Z";
    static const char* kDiamond = "M0,-12 L8.5,0 L0,12 L-8.5,0 Z";
    // The outlines are drawn around the origin in a box about 24 units tall, so size 48 doubles
    // them.
    const double scale = size / 24.0;
    // The club is made of circles and a stem, not one path, so it returns early.
    if (suit == 'c')
        return fmt::format(R"svg(<g transform="translate({},{}) scale({})" fill="{}"><circle cx="0" cy="-5" r="5"/><circle cx="-5.5" cy="2" r="5"/><circle cx="5.5" cy="2" r="5"/><circle cx="0" cy="0" r="3.5"/><path d="M-1.5,2 L-4,12 H4 L1.5,2 Z"/></g>)svg",
                           x, y, scale, ink ? ink : "#1b1b1b");
    // A letter other than 's', 'h' or 'c' ends up as a diamond.
    const char* path = suit == 's' ? kSpade : suit == 'h' ? kHeart : kDiamond;
    const char* colour = ink ? ink : suit == 's' ? "#1b1b1b" : "#d21f2c";
    return fmt::format(R"svg(<path transform="translate({},{}) scale({})" d="{}" fill="{}"/>)svg", x, y, scale, path, colour);
}

}  // namespace art::shapes
