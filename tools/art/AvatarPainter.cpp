/*
 * Composes a portrait as SVG text by painting flat shapes from back to front on a fixed 256 by 256
 * canvas. A table row supplies colours and accessories, and its hair style picks one shape behind
 * the head and another over it. Svg() fixes the layer order: backdrop, back hair, shoulders, neck,
 * ears, head, front hair, side locks, and the face last. The helpers only return text and share
 * hard-coded coordinates around a head centred on (128, 120), so moving the head means moving the
 * other shapes too.
 */
#include "tools/art/AvatarPainter.h"

#include <fmt/format.h>

#include <array>

namespace art {
namespace {

// A style is drawn in two halves, by BackHair and FrontHair. A new value needs a case in
// FrontHair, or the head stays bare, and one in BackHair only if hair shows behind the head.
enum class Hair { Short, SidePart, Bald, Curly, Quiff, Buzz, Long, Bob, Bun, Ponytail, CurlyLong };

// Rows of the table fill this by position, so reordering fields silently changes the portraits
// wherever the types still match. The four flags default to false, which lets a row stop after the
// last one it needs: a row ending in "false, true" has no glasses but a beard.
struct Portrait {
    const char* background;  // two stops of the backdrop
    const char* backgroundDark;
    // Fills the head and the ears.
    const char* skin;
    // The darker tone, used for the neck, the nose line and the soft shadow on the chin.
    const char* skinShade;
    // Also colours the beard, the moustache and, except for the bald style, the eyebrows.
    const char* hair;
    Hair style;
    const char* shirt;
    // Colour of the iris; the white and the pupil are the same for everyone.
    const char* eyes;
    bool glasses = false;
    bool beard = false;
    bool moustache = false;
    bool earrings = false;
};

// Men first (0..8), then women (9..15), as the seats choose names by that split.
constexpr std::array<Portrait, AvatarPainter::kCount> kPortraits = {{
    {"#7fb3e0", "#3f78b5", "#f2c9a5", "#dca882", "#5a3a22", Hair::SidePart, "#2f5d8c", "#4a6fa5"},
    {"#f6c177", "#d9822b", "#c98e62", "#a8704a", "#1f1a17", Hair::Short, "#7a2e3a", "#3b2a1e", false, true},
    {"#a3d9a5", "#4f9e5a", "#f5d0b5", "#e0b08f", "#c9822f", Hair::Quiff, "#3d6b3f", "#3f7a4f"},
    {"#d6b4e8", "#8a5fb0", "#8d5a3b", "#6f4329", "#121010", Hair::Buzz, "#e0a526", "#2a1a10", false, false, true},
    {"#9fd6d2", "#3f918b", "#f0c8a8", "#d8a784", "#8c8c8c", Hair::Bald, "#4b4f7a", "#4c5a6a", true, true},
    {"#f2a7a0", "#c4564c", "#e8b98f", "#c9956b", "#2b1d14", Hair::Curly, "#2e6e6a", "#3b2a1e"},
    {"#c7d98a", "#7d9a35", "#ffd9bf", "#ecb796", "#e3c16f", Hair::SidePart, "#8a3c2e", "#5b87b8", true},
    {"#b7c4d9", "#5d7396", "#6b4630", "#523321", "#0e0c0b", Hair::Short, "#c4452f", "#22150c", false, false, true},
    {"#f3d48a", "#c99a2e", "#f1c4a0", "#d9a27b", "#6e4b2a", Hair::Curly, "#3a4a8c", "#5a4630", true, false, true},
    {"#f5b8cf", "#d0668f", "#f6d3b8", "#e6b494", "#7a3e1d", Hair::Long, "#2f7a78", "#4a7a4a", false, false, false, true},
    {"#b9d7f2", "#5b93c9", "#d9a27a", "#bf8660", "#1d1612", Hair::Bob, "#b8324a", "#2c1c10"},
    {"#d9c2f0", "#9467c2", "#fbe0cc", "#eec0a3", "#e8c46a", Hair::Bun, "#5a3a8c", "#4f79b0", false, false, false, true},
    {"#ffd1a6", "#e08a3c", "#7c5036", "#613a25", "#120d0a", Hair::CurlyLong, "#1f6a5a", "#2a1a10", false, false, false, true},
    {"#bfe3c0", "#5aa564", "#f3cbb0", "#dea886", "#a3361f", Hair::Ponytail, "#2a4f7a", "#3f7a52", true},
    {"#f7c6b8", "#d8735c", "#eab38c", "#cf956c", "#3b2416", Hair::Long, "#6a2f6e", "#3b2a1e", false, false, false, true},
    {"#c6d0f5", "#6b7bc4", "#fde3d2", "#efc3a8", "#b9b4ad", Hair::Bob, "#7a5230", "#59789a", true, false, false, true},
}};

// Ponytail counts as long here while Bob and Bun do not, so Svg() has to exclude the ponytail
// itself when it adds side locks.
bool IsLongHair(Hair hair) { return hair == Hair::Long || hair == Hair::CurlyLong || hair == Hair::Ponytail; }

// Hair that falls behind the head and shoulders.
std::string BackHair(const Portrait& p) {
    // Painted before the shoulders and head, so these shapes may run underneath them and only
    // their outer parts stay visible. Styles with nothing behind the head give an empty text.
    switch (p.style) {
        case Hair::Long:
            return fmt::format(R"svg(<path d="M62,112 C56,60 92,38 128,38 C164,38 200,60 194,112 L204,204 C180,214 76,214 52,204 Z" fill="{}"/>)svg",
                               p.hair);
        case Hair::CurlyLong: {
            std::string curls;
            for (int i = 0; i < 9; ++i) {
                // Nine overlapping curls run from x 58 to 194. Odd ones sit 14 lower for an uneven
                // edge, and those from 2 to 6 hang another 30 lower: i = 3 gives x 109 and y 150 +
                // 14 + 30 = 194.
                const int x = 58 + i * 17, y = 150 + (i % 2) * 14 + (i > 1 && i < 7 ? 30 : 0);
                curls += fmt::format(R"svg(<circle cx="{}" cy="{}" r="22" fill="{}"/>)svg", x, y, p.hair);
            }
            return fmt::format(R"svg(<path d="M60,120 C54,58 92,36 128,36 C164,36 202,58 196,120 L200,180 L56,180 Z" fill="{}"/>)svg",
                               p.hair) + curls;
        }
        case Hair::Ponytail:
            return fmt::format(R"svg(<path d="M176,70 C214,78 222,130 206,176 C200,190 188,190 190,172 C196,136 192,104 170,92 Z" fill="{}"/>)svg",
                               p.hair);
        case Hair::Bob:
            return fmt::format(R"svg(<path d="M60,120 C54,60 92,40 128,40 C164,40 202,60 196,120 L198,168 C184,176 168,172 160,164 L96,164 C88,172 72,176 58,168 Z" fill="{}"/>)svg",
                               p.hair);
        // The bun reaches from y 18 to 70 while the head starts at 56, so its lower part
        // disappears behind the head.
        case Hair::Bun:
            return fmt::format(R"svg(<circle cx="128" cy="44" r="26" fill="{0}"/><circle cx="120" cy="38" r="8" fill="#ffffff" opacity="0.12"/>)svg",
                               p.hair);
        default: return "";
    }
}

// Hair over the top of the head.
std::string FrontHair(const Portrait& p) {
    const char* c = p.hair;
    // Each shape keeps its lower edge high in the middle, leaving the forehead and eyes free, and
    // comes down at the temples to meet the sides of the head.
    switch (p.style) {
        case Hair::Short:
            return fmt::format(R"svg(<path d="M70,112 C64,62 96,46 128,46 C162,46 194,62 186,112 C182,92 176,84 168,80 C150,90 112,92 86,80 C78,88 72,98 70,112 Z" fill="{}"/>)svg", c);
        case Hair::SidePart:
            return fmt::format(R"svg(<path d="M70,114 C62,60 98,42 132,44 C170,46 196,70 186,114 C184,96 178,86 170,78 C140,84 112,80 100,70 C92,84 78,92 70,114 Z" fill="{}"/><path d="M100,70 C112,58 140,54 160,60" stroke="#ffffff" stroke-opacity="0.18" stroke-width="3" fill="none"/>)svg", c);
        case Hair::Quiff:
            return fmt::format(R"svg(<path d="M70,112 C62,70 84,50 104,44 C110,28 150,24 168,40 C186,50 194,80 186,112 C182,94 176,84 166,78 C140,84 110,84 88,78 C80,88 72,98 70,112 Z" fill="{}"/>)svg", c);
        case Hair::Buzz:
            return fmt::format(R"svg(<path d="M72,108 C70,66 98,52 128,52 C158,52 186,66 184,108 C178,86 162,74 128,74 C94,74 78,86 72,108 Z" fill="{}" opacity="0.92"/>)svg", c);
        // Only two patches by the ears and a shine on the scalp; the hair colour is still needed
        // for the patches.
        case Hair::Bald:
            return fmt::format(R"svg(<path d="M70,128 C66,106 70,92 76,84 C80,98 80,112 82,130 Z M186,128 C190,106 186,92 180,84 C176,98 176,112 174,130 Z" fill="{}"/><ellipse cx="112" cy="74" rx="18" ry="8" fill="#ffffff" opacity="0.25"/>)svg", c);
        case Hair::Curly: {
            std::string curls;
            // The two arrays are read in pairs. The first seven points form an arch from (78, 92)
            // over (128, 54) to (178, 92), and the last five fill in between them. The loop count
            // of 12 has to change together with both lengths.
            constexpr int xs[] = {78, 94, 110, 128, 146, 162, 178, 86, 104, 124, 144, 166};
            constexpr int ys[] = {92, 70, 58, 54, 58, 70, 92, 78, 62, 58, 62, 78};
            for (int i = 0; i < 12; ++i)
                curls += fmt::format(R"svg(<circle cx="{}" cy="{}" r="17" fill="{}"/>)svg", xs[i], ys[i], c);
            return curls;
        }
        case Hair::Long:
        // Both long styles share this front and differ only in the hair behind.
        case Hair::CurlyLong:
            return fmt::format(R"svg(<path d="M68,120 C62,62 98,42 128,42 C160,42 196,62 188,120 C180,92 160,72 132,68 C122,84 96,96 72,100 C70,106 68,112 68,120 Z" fill="{}"/>)svg", c);
        case Hair::Bob:
            return fmt::format(R"svg(<path d="M68,118 C62,64 96,44 128,44 C160,44 196,64 188,118 C186,100 180,90 176,86 L80,86 C76,92 70,102 68,118 Z" fill="{}"/>)svg", c);
        case Hair::Bun:
        case Hair::Ponytail:
            return fmt::format(R"svg(<path d="M70,116 C64,66 96,50 128,50 C160,50 192,66 186,116 C180,90 160,76 128,74 C98,76 78,90 70,116 Z" fill="{}"/>)svg", c);
    }
    // Reached only by a value that has no case above.
    return "";
}

// Adds the features in painting order, so each later piece covers the earlier ones. The mouth must
// follow the beard, which would otherwise hide it, and the glasses come last to lie over eyes and
// brows.
std::string Face(const Portrait& p, bool woman) {
    std::string face;
    // Eyebrows, a touch finer for the women.
    const double brow = woman ? 3.5 : 5.0;
    // The bald portrait gets a fixed grey for its brows instead of its hair colour.
    face += fmt::format(R"svg(<path d="M92,104 C100,98 110,98 116,102 M140,102 C146,98 156,98 164,104" stroke="{}" stroke-width="{}" stroke-linecap="round" fill="none"/>)svg",
                        p.style == Hair::Bald ? "#6b6b6b" : p.hair, brow);
    // The eyes stand 24 to either side of the centre line at x 128. The glint is moved 2 to the
    // right in both, not mirrored, so the light seems to come from one direction.
    for (int side = 0; side < 2; ++side) {
        const int x = side == 0 ? 104 : 152;
        face += fmt::format(R"svg(<ellipse cx="{0}" cy="120" rx="10" ry="8.5" fill="#ffffff"/><circle cx="{0}" cy="121" r="6" fill="{1}"/><circle cx="{0}" cy="121" r="3" fill="#1a1a1a"/><circle cx="{2}" cy="118.5" r="1.8" fill="#ffffff"/>)svg",
                            x, p.eyes, x + 2);
        // The lash line reaches 11 to each side, just beyond the eye's radius of 10.
        if (woman)
            face += fmt::format(R"svg(<path d="M{} 113 Q{} 109 {} 113" stroke="#2a1a14" stroke-width="2.2" fill="none" stroke-linecap="round"/>)svg",
                                x - 11, x, x + 11);
    }
    face += fmt::format(R"svg(<path d="M128,124 C125,136 122,142 126,145 C129,147 133,146 134,144" stroke="{}" stroke-width="3" fill="none" stroke-linecap="round"/>)svg",
                        p.skinShade);
    if (woman)
        face += R"svg(<circle cx="94" cy="142" r="10" fill="#ff8a8a" opacity="0.28"/><circle cx="162" cy="142" r="10" fill="#ff8a8a" opacity="0.28"/>)svg";
    if (p.beard) {
        face += fmt::format(R"svg(<path d="M72,124 C74,168 96,186 128,186 C160,186 182,168 184,124 C178,150 164,160 150,156 C140,152 116,152 106,156 C92,160 78,150 72,124 Z" fill="{}"/>)svg",
                            p.hair);
    }
    // A beard brings the moustache with it, so a bearded row can leave the moustache flag false.
    if (p.moustache || p.beard) {
        face += fmt::format(R"svg(<path d="M106,156 C114,148 124,150 128,154 C132,150 142,148 150,156 C140,158 132,158 128,156 C124,158 116,158 106,156 Z" fill="{}"/>)svg",
                            p.hair);
    }
    // A warm open smile.
    face += fmt::format(R"svg(<path d="M110,160 Q128,178 146,160 Q128,168 110,160 Z" fill="#ffffff" stroke="{}" stroke-width="2.5" stroke-linejoin="round"/>)svg",
                        woman ? "#c2455a" : "#8a3b2e");
    // Retraces the lower curve of the smile with a thicker stroke, giving a lower lip over the
    // outline already drawn.
    if (woman)
        face += R"svg(<path d="M110,160 Q128,178 146,160" stroke="#d9546b" stroke-width="3.5" fill="none" stroke-linecap="round"/>)svg";
    // The lenses are 36 wide and start at 86 and 134, which centres them on the eyes at 104 and
    // 152.
    if (p.glasses) {
        face += R"svg(<g fill="#ffffff" fill-opacity="0.15" stroke="#2b2b33" stroke-width="3.5"><rect x="86" y="106" width="36" height="28" rx="9"/><rect x="134" y="106" width="36" height="28" rx="9"/></g><path d="M122,116 Q128,111 134,116 M86,116 L72,112 M170,116 L184,112" stroke="#2b2b33" stroke-width="3.5" fill="none"/>)svg";
    }
    return face;
}

}  // namespace

// The range is checked before the index is cast to an unsigned type, so a negative value gives an
// empty text instead of a huge index.
std::string AvatarPainter::Svg(int index) {
    if (index < 0 || index >= kCount) return "";
    const Portrait& p = kPortraits[static_cast<std::size_t>(index)];
    // This split must match the order of the table: inserting a man's row before index 9 would
    // push the last man into the women's drawing.
    const bool woman = index >= 9;
    std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">)svg";
    svg += fmt::format(R"svg(<defs><radialGradient id="bg" cx="0.5" cy="0.35" r="0.75"><stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/></radialGradient>
<clipPath id="disc"><circle cx="128" cy="128" r="128"/></clipPath>
<linearGradient id="shirt" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{}"/><stop offset="1" stop-color="#000000" stop-opacity="0.35"/></linearGradient></defs>)svg",
                       p.background, p.backgroundDark, p.shirt);
    // Everything from here to the closing tag is clipped to the disc, so the corners of the square
    // remain unpainted.
    svg += R"svg(<g clip-path="url(#disc)"><rect width="256" height="256" fill="url(#bg)"/>)svg";
    svg += R"svg(<circle cx="128" cy="128" r="118" fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="6"/>)svg";
    svg += BackHair(p);
    // Shoulders and neck.
    svg += fmt::format(R"svg(<path d="M22,262 C22,204 70,184 128,184 C186,184 234,204 234,262 Z" fill="{0}"/><path d="M22,262 C22,204 70,184 128,184 C186,184 234,204 234,262 Z" fill="url(#shirt)" opacity="0.5"/>)svg",
                       p.shirt);
    // The neck uses the shade colour, as if under the chin. It starts at y 150, well inside the
    // head, which ends at 184, so no gap can show between them.
    svg += fmt::format(R"svg(<path d="M106,150 L150,150 L152,190 Q128,206 104,190 Z" fill="{}"/>)svg", p.skinShade);
    svg += fmt::format(R"svg(<path d="M98,186 L128,214 L158,186" stroke="#ffffff" stroke-opacity="0.55" stroke-width="5" fill="none" stroke-linejoin="round"/>)svg");
    // Ears, then the head.
    svg += fmt::format(R"svg(<ellipse cx="72" cy="126" rx="12" ry="16" fill="{0}"/><ellipse cx="184" cy="126" rx="12" ry="16" fill="{0}"/>)svg", p.skin);
    // The ears end at y 142 and the rings hang at 146. At that height the head only reaches out to
    // about x 79, so it does not cover the left ring, which ends near 75.
    if (p.earrings)
        svg += R"svg(<circle cx="70" cy="146" r="5" fill="#f2c94c" stroke="#b8871b" stroke-width="1.5"/><circle cx="186" cy="146" r="5" fill="#f2c94c" stroke="#b8871b" stroke-width="1.5"/>)svg";
    // A half width of 57 puts the head's left edge at x 71, hiding the inner half of the ear,
    // which spans 60 to 84.
    svg += fmt::format(R"svg(<ellipse cx="128" cy="120" rx="{}" ry="64" fill="{}"/>)svg", woman ? 54 : 57, p.skin);
    svg += fmt::format(R"svg(<ellipse cx="128" cy="160" rx="40" ry="20" fill="{}" opacity="0.25"/>)svg", p.skinShade);
    // It has to follow the head to cover the scalp and precede the face, so that the brows stay
    // visible.
    svg += FrontHair(p);
    // The back hair was covered by the shoulders, so the long styles get two locks in front,
    // falling past the ears to y 196.
    if (IsLongHair(p.style) && p.style != Hair::Ponytail)
        svg += fmt::format(R"svg(<path d="M70,110 C64,140 66,170 60,196 L76,196 C78,170 76,140 78,116 Z M186,110 C192,140 190,170 196,196 L180,196 C178,170 180,140 178,116 Z" fill="{}"/>)svg",
                           p.hair);
    svg += Face(p, woman);
    svg += "</g></svg>";
    return svg;
}

}  // namespace art
