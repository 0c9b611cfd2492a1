#pragma once
// Measures texts with the same fonts and wrapping the renderer draws them with, at the reference size
// (a layout unit is a pixel on the 1920 x 1080 canvas).
#include <map>
#include <utility>

#include "platform/engine/TextMeasurer.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

class SdlTextMeasurer : public TextMeasurer {
public:
    SdlTextMeasurer();
    ~SdlTextMeasurer() override;
    SdlTextMeasurer(const SdlTextMeasurer&) = delete;
    SdlTextMeasurer& operator=(const SdlTextMeasurer&) = delete;

    Vec2 Measure(std::string_view utf8, float fontSize, bool bold, float wrapWidth) override;

private:
    TTF_Font* Font(bool arabic, bool bold, int size);

    std::map<std::pair<int, int>, TTF_Font*> fonts;  // (face, size)
    EstimatingTextMeasurer estimate;                 // when a font cannot be opened
};

}  // namespace platform
