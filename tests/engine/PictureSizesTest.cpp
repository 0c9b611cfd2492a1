/*
 * Checks how picture sizes are read from the first bytes of a file and how images use them. Two
 * helpers build just enough of a PNG or JPEG for the size to be found, with no real picture data.
 * The first test feeds such bytes straight to the reader; the second goes through a file on disk,
 * a sprite and SetNativeSize.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/engine/Element.h"
#include "platform/engine/PictureSizes.h"
#include "platform/engine/components/Image.h"
#include "tests/support/FreshApp.h"

using namespace platform;

namespace {

class PictureSizing : public testing_support::FreshApp {};

std::string Png(unsigned w, unsigned h) {
    // The length is given because the literal holds zero bytes, at which the string would
    // otherwise end.
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Width, then height, as four bytes each with the highest first: 373 is 0x175 and becomes 00
    // 00 01 75.
    for (unsigned v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<char>((v >> shift) & 0xFF));
    return b + std::string(13, '\0');
}

std::string Jpeg(unsigned w, unsigned h) {
    // SOI, an APP0 segment of 16 bytes, then a baseline frame header.
    std::string b = {'\xFF', '\xD8', '\xFF', '\xE0', 0, 16};
    // The segment length of 16 counts its own two bytes, so 14 filler bytes complete it and the
    // reader can step over to the next marker.
    b += std::string(14, 'J');
    // The height comes before the width here, unlike in PNG, each as two bytes with the high one
    // first.
    b += {'\xFF',
          '\xC0',
          0,
          17,
          8,
          static_cast<char>(h >> 8),
          static_cast<char>(h & 0xFF),
          static_cast<char>(w >> 8),
          static_cast<char>(w & 0xFF)};
    return b + std::string(12, '\0');
}

TEST_F(PictureSizing, HeadersGiveTheSizeAndAnythingElseGivesNothing) {
    struct Case {
        std::string bytes;
        std::optional<Vec2> size;
        const char* what;
    };
    // The cuts fall where they hurt: 20 bytes of PNG end after the width, and 24 bytes of JPEG end
    // inside the frame header before the size.
    const Case cases[] = {
        {Png(240, 373), Vec2(240, 373), "png"},
        {Jpeg(1920, 1080), Vec2(1920, 1080), "jpeg"},
        {Png(0, 10), std::nullopt, "png of width 0"},
        {Png(240, 373).substr(0, 20), std::nullopt, "cut png"},
        {Jpeg(30, 40).substr(0, 24), std::nullopt, "cut jpeg"},
        {"GIF89a....", std::nullopt, "other format"},
        {"", std::nullopt, "empty"},
    };
    for (const Case& c : cases) EXPECT_EQ(PictureSizes::FromHeader(c.bytes), c.size) << c.what;
}

TEST_F(PictureSizing, ImagesTakeTheirNaturalSize) {
    // Kept as a copy so that the resource root can be put back at the end.
    const auto root = Resources().Root();
    std::filesystem::create_directories(DataFolder() / "res" / "Art");
    { std::ofstream(DataFolder() / "res" / "Art" / "FINISHED.png", std::ios::binary) << Png(512, 128); }
    AppContext::Current().SetResourceRoot(DataFolder() / "res");
    auto banner = Element::CreateRoot("Banner");
    auto* image = banner->AddComponent<Image>();
    image->SetSprite({"Art/FINISHED", {}});
    image->SetNativeSize();
    EXPECT_EQ(banner->Size(), Vec2(512, 128));

    // The size comes from the rectangle's last two numbers, 60 x 90; the test writes no Art/Cards
    // file, so no header could supply it.
    image->SetSprite({"Art/Cards", {10, 20, 60, 90}});  // a part of a sheet
    image->SetNativeSize();
    EXPECT_EQ(banner->Size(), Vec2(60, 90));

    LogCapture log;
    image->SetSprite({"Art/Missing", {}});
    image->SetNativeSize();  // unknown: stays as it was
    // The second try on the same missing picture must not log again, hence the count of exactly
    // one.
    image->SetNativeSize();
    EXPECT_EQ(banner->Size(), Vec2(60, 90));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Art/Missing"), 1);
    AppContext::Current().SetResourceRoot(root);
}

}  // namespace
