// Feeds arbitrary text to the template loader as a screen template, then lays the result out, hits it,
// updates and draws it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/engine/Element.h"
#include "platform/engine/input/Raycaster.h"
#include "platform/engine/render/DrawListBuilder.h"
#include "platform/engine/templates/TemplateLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::SetConsoleLogging(false);
        return true;
    }();
    (void)quiet;
    // The view points into the fuzzer's buffer without copying it, and that buffer stays valid
    // until this call returns.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    {
        auto root = platform::Element::CreateRoot("Canvas");
        root->SetAnchors({0, 0}, {0, 0});
        root->SetSizeDelta({1920, 1080});
        root->SetAnchoredPosition({960, 540});
        // Text the loader refuses gives null, and the frame, hit test and drawing are skipped.
        if (platform::Element* made = platform::TemplateLoader::InstantiateText(text, "UI/Fuzzed", *root)) {
            platform::GameClock clock;
            // One step of a 60 Hz frame, so the updates see time pass.
            clock.Advance(1.0 / 60);
            platform::Element::RunFrameUpdates(*root, clock);
            (void)platform::Raycaster::RaycastTree(*root, {960, 540});
            platform::DrawList list;
            platform::DrawListBuilder::BuildTree(*root, list);
            // Destroyed while its parent still lives, so removal from a living tree is exercised
            // too, apart from the teardown of the root.
            made->Destroy();
        }
    }
    // Comes after the block, so the root and its elements are gone before the context they ran in
    // is reset.
    platform::AppContext::Reset();
    return 0;
}
