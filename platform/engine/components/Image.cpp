/*
 * Works out a picture's own size from the sprite's cut rectangle, or else from the size known for
 * its texture, and can resize the element to it.
 */
#include "platform/engine/components/Image.h"

#include "platform/engine/Element.h"
#include "platform/engine/PictureSizes.h"

namespace platform {

std::optional<Vec2> Image::NativeSize() const {
    if (sprite.Empty()) return std::nullopt;
    if (!sprite.rect.Whole())
        return Vec2(static_cast<float>(sprite.rect.width), static_cast<float>(sprite.rect.height));
    return PictureSizes::GetInstance().SizeOf(sprite.texture);
}

void Image::SetNativeSize() {
    if (const auto size = NativeSize()) GetElement().SetSize(*size);
}

}  // namespace platform
