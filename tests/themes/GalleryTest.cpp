#include "app/gallery/Gallery.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "tests/themes/BuiltArt.h"

namespace {

class GalleryTest : public themes_testing::BuiltArt {};

// Loading every sprite through SDL2_image proves each table's pictures are real PNGs at their paths.
// BELOTE_GALLERY_OUT keeps the sheets for looking at them.
TEST_F(GalleryTest, EveryTableRendersWithEveryPictureLoaded) {
    const char* keep = std::getenv("BELOTE_GALLERY_OUT");
    const std::filesystem::path folder =
        keep && *keep ? std::filesystem::path(keep)
                      : std::filesystem::temp_directory_path() / ("belote-gallery-test-" + std::to_string(::getpid()));
    platform::LogCapture log;
    EXPECT_EQ(RunGallery((folder / "gallery.png").string()), 0);
    EXPECT_EQ(log.CountAt(platform::LogLevel::Error), 0);
    for (const char* sheet : {"gallery.png", "gallery_CardTexture_France.png", "gallery_2_ar.png", "gallery_HeadIcon.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / sheet)) << sheet;
    if (!keep || !*keep) std::filesystem::remove_all(folder);
}

}  // namespace
