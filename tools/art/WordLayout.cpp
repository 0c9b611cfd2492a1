/*
 * Renders an SVG body to a surface, then paints words over it in list order, each fitted into its
 * own box, so a later word covers an earlier one where they overlap.
 */
#include "tools/art/WordLayout.h"

#include <fmt/format.h>

#include "tools/art/SvgRasteriser.h"

namespace art {

Surface WordLayout::Compose(int width, int height, const std::string& body, const std::vector<WordBox>& words) const {
    const std::string svg = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)svg",
        width, height, body);
    // The file name only serves as the base for relative references, which therefore resolve
    // against Art/.
    SvgRasteriser raster = SvgRasteriser::FromText(svg, job.resourceRoot + "/Art/compose.svg");
    Surface surface = raster.Render(width, height);
    Context cr = MakeContext(surface.get());
    for (const WordBox& box : words) {
        Surface word = WordPainter::Paint(box.word);
        PaintFitted(cr.get(), word.get(), box.x, box.y, box.width, box.height);
    }
    return surface;
}


}  // namespace art
