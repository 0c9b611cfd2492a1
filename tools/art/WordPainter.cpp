/*
 * Draws one line of text as a picture by building a small SVG around it, rendering that and
 * trimming the result to its ink. The style chooses fill, rim, shadow and opacity, while the
 * arabic flag chooses font, direction and digits. The width is estimated before rendering and the
 * true one is known only after the trim, so fitting a word under a limit means painting it again
 * at smaller sizes.
 */
#include "tools/art/WordPainter.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/art/SvgRasteriser.h"

namespace art {
namespace {

// Fill and stroke go into the SVG as they stand. The value url(#gold) names the gradient defined
// in Paint's template, so the two ids must stay equal.
struct Look {
    const char* fill;
    const char* stroke;
    double strokeShare;  // rim width as a share of the font size
    bool shadow;
    double opacity;
};

Look LookOf(WordStyle style) {
    switch (style) {
        case WordStyle::Banner: return {"url(#gold)", "#4a2300", 0.09, true, 1.0};
        case WordStyle::Title: return {"url(#gold)", "#4a2300", 0.07, true, 1.0};
        case WordStyle::Label: return {"#ffffff", "#1d2b3a", 0.08, false, 1.0};
        case WordStyle::Dark: return {"#3a2a1a", "none", 0.0, false, 1.0};
        case WordStyle::Engraved: return {"#ffffff", "none", 0.0, false, 0.28};
    }
    // Reached only for a value outside the enumeration: plain white without rim or shadow.
    return {"#ffffff", "none", 0.0, false, 1.0};
}

// Counts code points, for sizing the canvas generously before the trim.
std::size_t Utf8Length(const std::string& text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter such
    // as C3 A9 counts once.
    for (unsigned char c : text)
        if ((c & 0xc0) != 0x80) ++count;
    return count;
}

}  // namespace

// Works in a single pass, so the ampersands it inserts are not escaped again. Apostrophes stay as
// they are, so the result suits element content and double-quoted attributes.
std::string WordPainter::EscapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string WordPainter::FontFamily(bool arabic, bool serif) {
    if (arabic) return serif ? "Noto Naskh Arabic" : "Noto Sans Arabic";
    return serif ? "DejaVu Serif" : "DejaVu Sans";
}

namespace {

// The Arabic interface writes every number in Arabic-Indic digits, its pictures included.
std::string InScriptDigits(const std::string& text, bool arabic) {
    if (!arabic) return text;
    static const char* const digits[] = {"\u0660", "\u0661", "\u0662", "\u0663", "\u0664",
                                         "\u0665", "\u0666", "\u0667", "\u0668", "\u0669"};
    std::string out;
    // Bytes of multi-byte UTF-8 characters lie above the ASCII digits, so they are copied through
    // unchanged and the characters stay whole.
    for (char c : text) out += c >= '0' && c <= '9' ? std::string(digits[c - '0']) : std::string(1, c);
    return out;
}

}  // namespace

Surface WordPainter::Paint(const WordRequest& request) {
    const Look look = LookOf(request.style);
    const int size = request.fontSize;
    // Allows 0.9 of the font size per code point plus one font size at each side: five letters at
    // 120 give 540 + 240 = 780 wide and 240 high, with the baseline at 150.
    const int width = static_cast<int>(Utf8Length(request.text) * size * 0.9) + size * 2;
    const int height = size * 2;
    // The template goes through fmt, so a literal brace in it would have to be doubled. The stroke
    // is painted first and the fill covers its inner half: at size 120 a Banner rim of 0.09 is
    // 10.8 wide, of which 5.4 shows outside the letters.
    const std::string svg = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
<defs>
 <linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#fff6c4"/><stop offset="0.45" stop-color="#ffd447"/>
  <stop offset="0.55" stop-color="#f2a900"/><stop offset="1" stop-color="#c56a00"/>
 </linearGradient>
 <filter id="shadow" x="-5%" y="-20%" width="110%" height="150%">
  <feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/><feOffset dy="{drop}" result="dropped"/>
  <feComponentTransfer><feFuncA type="linear" slope="0.5"/></feComponentTransfer>
  <feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>
 </filter>
</defs>
<text x="{cx}" y="{base}" text-anchor="middle" direction="{dir}" font-family="{font}" font-weight="bold"
 font-size="{size}" fill="{fill}" fill-opacity="{opacity}" stroke="{stroke}" stroke-width="{rim}"
 stroke-linejoin="round" paint-order="stroke" {filter}>{text}</text>
</svg>)svg",
        fmt::arg("w", width), fmt::arg("h", height), fmt::arg("blur", size * 0.04), fmt::arg("drop", size * 0.05),
        fmt::arg("cx", width / 2), fmt::arg("base", size * 1.25), fmt::arg("dir", request.arabic ? "rtl" : "ltr"),
        fmt::arg("font", FontFamily(request.arabic, request.serif)), fmt::arg("size", size),
        fmt::arg("fill", look.fill), fmt::arg("opacity", look.opacity), fmt::arg("stroke", look.stroke),
        fmt::arg("rim", size * look.strokeShare), fmt::arg("filter", look.shadow ? R"svg(filter="url(#shadow)")svg" : ""),
        fmt::arg("text", EscapeXml(InScriptDigits(request.text, request.arabic))));
    SvgRasteriser raster = SvgRasteriser::FromText(svg);
    Surface canvas = raster.Render(width, height);
    // A threshold of 2, below the default, keeps the faint outer part of the shadow within the
    // bounds.
    const auto ink = InkBounds(canvas.get(), 2);
    // Text that leaves no ink, such as an empty string, gives a transparent 1 x 1 surface, so
    // callers still have something to measure and paint.
    if (!ink) return MakeSurface(1, 1);
    return Crop(canvas.get(), *ink, 4);
}

Surface WordPainter::PaintWithin(const WordRequest& request, int maxWidth) {
    Surface word = Paint(request);
    if (Width(word.get()) <= maxWidth) return word;
    WordRequest smaller = request;
    // The rim and margin do not shrink with the letters, so aim a little under the limit and check again.
    for (int attempt = 0; attempt < 4 && Width(word.get()) > maxWidth; ++attempt) {
        // Scales the size by the overshoot: a word 500 wide at size 120 with a limit of 400 gets
        // 120 * 390 / 500 = 93.6, cut to 93. The floor of 8 keeps the size positive even for
        // limits under 10.
        smaller.fontSize = std::max(8, static_cast<int>(smaller.fontSize * (maxWidth - 10.0) / Width(word.get())));
        word = Paint(smaller);
    }
    // After four tries, or at the floor, the last picture is returned even if it is still wider
    // than maxWidth.
    return word;
}

}  // namespace art
