/*
 * Walks an element tree and lists the text labels whose measured text is larger than their box.
 * Each label is measured at its own font size first, and a shrinking one again at smaller sizes
 * until it fits or reaches the smallest. Empty labels are passed over, but their children are
 * still visited.
 */
#include "platform/engine/text/TextFit.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/Element.h"
#include "platform/engine/TextMeasurer.h"
#include "platform/engine/components/Text.h"

namespace platform {
namespace {

// Half a unit of slack: sizes are rounded to whole pixels when drawn.
bool Fits(Vec2 needed, Vec2 box) {
    return needed.x <= box.x + 0.5f && needed.y <= box.y + 0.5f;
}

void Check(const Element& element, const std::string& path, TextMeasurer& measurer,
           std::vector<TextFitProblem>& problems) {
    const std::string here = path.empty() ? element.Name() : path + "/" + element.Name();
    if (const auto* label = element.GetComponent<Text>(); label && !label->GetText().empty()) {
        const Vec2 box = element.Size();
        // A width of 0 asks the measurer for no wrapping.
        const float wrapWidth = label->Wrap() ? box.x : 0;
        float size = label->FontSize();
        Vec2 needed = measurer.Measure(label->GetText(), size, label->Bold(), wrapWidth);
        if (!Fits(needed, box)) {
            std::string what = "overflows its box";
            if (label->Overflow() == TextOverflow::Truncate) what = "is cut";
            if (label->Overflow() == TextOverflow::Shrink) {
                // The renderer's steps, down to its smallest size.
                while (!Fits(needed, box) && size > Text::SmallestShrinkSize) {
                    // Each step takes a tenth off and drops the fraction: 25, 22, 19 and so on,
                    // held at the smallest size. The size falls on each pass, so the loop ends.
                    size = std::max<float>(Text::SmallestShrinkSize, static_cast<float>(static_cast<int>(size * 0.9f)));
                    needed = measurer.Measure(label->GetText(), size, label->Bold(), wrapWidth);
                }
                what = "does not fit even shrunk";
            }
            // Tested again because shrinking may have made the text fit. For the other modes
            // needed is unchanged, so they are reported.
            if (!Fits(needed, box)) problems.push_back({here, label->GetText(), what, needed, box});
        }
    }
    for (std::size_t i = 0; i < element.ChildCount(); ++i) Check(*element.Child(i), here, measurer, problems);
}

}  // namespace

std::vector<TextFitProblem> CheckTextFit(const Element& root, TextMeasurer& measurer) {
    std::vector<TextFitProblem> problems;
    Check(root, "", measurer, problems);
    return problems;
}

std::string Describe(const TextFitProblem& p) {
    return fmt::format("{}: \"{}\" {} (needs {:.0f} x {:.0f}, box {:.0f} x {:.0f})", p.element, p.text, p.what,
                       p.needed.x, p.needed.y, p.box.x, p.box.y);
}

}  // namespace platform
