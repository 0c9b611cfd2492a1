#include "platform/engine/components/Text.h"

#include "platform/engine/Element.h"
#include "platform/engine/Engine.h"

namespace platform {

Vec2 Text::PreferredSize() const {
    const float wrapWidth = wrap ? GetElement().Size().x : 0;
    return Engine::GetInstance().Measurer().Measure(text, fontSize, bold, wrapWidth);
}

}  // namespace platform
