// The game's own decoders give the pixels SDL2_image gives, already in the texture's 32-bit format;
// what they cannot read goes to SDL2_image or fails cleanly.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/AppContext.h"
#include "platform/core/FileRead.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/PictureFiles.h"
#include "tests/support/FreshApp.h"

using namespace platform;

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface AsArgb(SDL_Surface* s) {
    return Surface(s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
}

// The first pixel that differs, or an empty text. See-through pixels match whatever their colour,
// and the padding byte of an opaque picture is not compared.
std::string FirstDifference(SDL_Surface* ours, SDL_Surface* theirs, bool opaque) {
    if (ours->w != theirs->w || ours->h != theirs->h) return "sizes differ";
    for (int y = 0; y < ours->h; ++y)
        for (int x = 0; x < ours->w; ++x) {
            const auto* a = static_cast<const Uint8*>(ours->pixels) + y * ours->pitch + x * 4;
            const auto* b = static_cast<const Uint8*>(theirs->pixels) + y * theirs->pitch + x * 4;
            if (!opaque && a[3] == 0 && b[3] == 0) continue;
            for (int c = 0; c < (opaque ? 3 : 4); ++c)
                if (a[c] != b[c]) return "pixel " + std::to_string(x) + "," + std::to_string(y);
        }
    return {};
}

class PictureFiles : public testing_support::FreshApp {
protected:
    std::filesystem::path Made(const std::string& name) const { return DataFolder() / name; }
    // An opaque RGB picture SDL2_image writes, with a gradient so that every pixel counts.
    void MakeOpaquePng(const std::filesystem::path& file) const {
        Surface s(SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 24, SDL_PIXELFORMAT_RGB24));
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 3;
                p[0] = static_cast<Uint8>(x * 7);
                p[1] = static_cast<Uint8>(y * 11);
                p[2] = static_cast<Uint8>(x * y);
            }
        ASSERT_TRUE(SavePicturePng(s.get(), file.string().c_str()));
    }
};

TEST_F(PictureFiles, TheGamesPicturesDecodeToTheSamePixelsAsSdlImage) {
    MakeOpaquePng(Made("Opaque.png"));
    std::filesystem::copy_file(Made("Opaque.png"), Made("Misnamed.jpg"));  // a PNG under a JPEG's name
    struct Case {
        std::filesystem::path file;
        bool opaque;
    };
    const auto shipped = [](const char* path) { return Resources().Find(path).value_or(path); };
    const Case cases[] = {
        {shipped("Art/Themes/BGImage0@720.jpg"), true},       // a cloth
        {shipped("Art/Interface/LobbyGlow@467.png"), false},  // 8-bit palette with alpha
        {shipped("Art/Interface/Icon_Close.png"), false},     // 4-bit palette
        {shipped("Art/Interface/Mask.png"), true},            // 1-bit palette, no transparency
        {shipped("Art/Interface/Progress_Fill.png"), false},  // RGBA
        {Made("Opaque.png"), true},
        {Made("Misnamed.jpg"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        Surface ours(LoadPictureForTexture(c.file.string()));
        Surface theirs(LoadPicture(c.file.string().c_str()));
        ASSERT_NE(ours, nullptr) << SDL_GetError();
        ASSERT_NE(theirs, nullptr) << SDL_GetError();
        EXPECT_EQ(ours->format->format,
                  static_cast<Uint32>(c.opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888))
            << SDL_GetPixelFormatName(ours->format->format);
        const Surface a = AsArgb(ours.get()), b = AsArgb(theirs.get());
        EXPECT_EQ(FirstDifference(a.get(), b.get(), c.opaque), "");
    }
}

TEST_F(PictureFiles, WhatCannotBeReadIsNullWithAReason) {
    std::ofstream(Made("Garbage.png")) << "not a picture";
    std::ofstream(Made("Garbage.jpg")) << "not a picture either";
    std::ofstream(Made("Empty.jpg"));
    const std::string jpeg = ReadWholeFile(Resources().Find("Art/Themes/BGImage0@720.jpg").value()).value();
    std::ofstream(Made("Cut.jpg"), std::ios::binary) << jpeg.substr(0, jpeg.size() / 2);
    const std::string png = ReadWholeFile(Resources().Find("Art/Interface/LobbyGlow@467.png").value()).value();
    std::ofstream(Made("Cut.png"), std::ios::binary) << png.substr(0, png.size() / 2);
    std::ofstream(Made("Header.png"), std::ios::binary) << png.substr(0, 40);
    for (const char* name :
         {"Garbage.png", "Garbage.jpg", "Empty.jpg", "Missing.png", "Missing.jpg", "Cut.png", "Header.png"}) {
        SCOPED_TRACE(name);
        SDL_ClearError();
        EXPECT_EQ(LoadPictureForTexture(Made(name).string()), nullptr);
        EXPECT_STRNE(SDL_GetError(), "");
    }
    // A file cut short keeps the rows that were there, as any viewer shows it.
    Surface cut(LoadPictureForTexture(Made("Cut.jpg").string()));
    ASSERT_NE(cut, nullptr) << SDL_GetError();
    EXPECT_EQ(cut->w, 1280);
}

TEST(PictureKind, TheNameSaysTheDecoder) {
    EXPECT_EQ(PictureKindOf("Art/Themes/BGImage0@720.jpg"), PictureKind::Jpeg);
    EXPECT_EQ(PictureKindOf("A.JPEG"), PictureKind::Jpeg);
    EXPECT_EQ(PictureKindOf("dir.png/Badge.Png"), PictureKind::Png);
    EXPECT_EQ(PictureKindOf("Art/Badge"), PictureKind::Other);
    EXPECT_EQ(PictureKindOf("Art.jpg/Badge.webp"), PictureKind::Other);
}

}  // namespace
