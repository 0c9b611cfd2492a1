// The first screen's pictures decoded ahead: the note of what a first frame drew, and the next launch
// taking those pictures from the workers; a damaged or hostile note costs nothing but its own lines.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/AppContext.h"
#include "platform/core/FileRead.h"
#include "platform/engine/Engine.h"
#include "platform/engine/components/Image.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlPicturePrefetch.h"
#include "tests/support/FreshApp.h"

using namespace platform;

namespace {

// Each test runs on a small resource folder of its own with two good pictures and one broken one,
// so what the workers decode depends on the note alone.
class PicturePrefetch : public testing_support::FreshApp {
protected:
    void SetUp() override {
        FreshApp::SetUp();
        // Kept before the root is replaced below: TearDown puts it back, and the shipped-note test
        // needs it to reach the real resources.
        root = Resources().Root();
        const auto art = DataFolder() / "res" / "Art";
        std::filesystem::create_directories(art);
        SavePicture(art / "Cloth.jpg", 64, 36, false);
        SavePicture(art / "Badge.png", 20, 10, true);
        std::ofstream(art / "Broken.png") << "not a picture";
        AppContext::Current().SetResourceRoot(DataFolder() / "res");
    }
    void TearDown() override {
        // Comes before the root and the app context go, so that no picture decoded ahead for one
        // test is there for the next.
        picture_prefetch::Discard();
        AppContext::Current().SetResourceRoot(root);
        FreshApp::TearDown();
    }
    static void SavePicture(const std::filesystem::path& file, int w, int h, bool png) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        // Every pixel is opaque, but the surface has an alpha channel; the badge check later looks
        // at the format, not at see-through pixels.
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 30, 30, 255));
        ASSERT_TRUE(png ? SavePicturePng(s, file.string().c_str()) : SavePictureJpeg(s, file.string().c_str(), 90));
        SDL_FreeSurface(s);
    }
    static std::filesystem::path Note() { return DataFolder() / picture_prefetch::NoteFile; }
    std::filesystem::path root;
};

TEST_F(PicturePrefetch, TheNotedPicturesAreTakenOnceAndNothingElse) {
    // This path and ../res/Art/Badge.png both lead to the real Badge.png, so a null for them comes
    // from the form of the path, not from a missing file.
    const std::string outside = (DataFolder() / "res" / "Art" / "Badge.png").string();  // absolute: refused
    // Written once for all four rounds: Start and Discard leave the note in place. The blank line
    // sits early, so a reader that stopped there would miss the badge.
    std::ofstream(Note()) << "Art/Cloth.jpg\n\nArt/Badge\nArt/Missing.png\nArt/Broken.png\n../res/Art/Badge.png\n"
                          << outside << "\n";
    // One worker for everything on a small machine, two from three cores on.
    for (const unsigned cores : {1u, 2u, 3u, 8u}) {
        SCOPED_TRACE(std::to_string(cores) + " cores");
        picture_prefetch::Start(cores);
        SDL_Surface* cloth = picture_prefetch::Take("Art/Cloth.jpg");
        ASSERT_NE(cloth, nullptr);
        EXPECT_EQ(cloth->w, 64);
        // SDL's RGB888 is 32 bits a pixel with an unused byte, the same value as XRGB8888.
        EXPECT_EQ(cloth->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGB888)) << "ready for the texture";
        // A taken surface belongs to the caller, who frees it.
        SDL_FreeSurface(cloth);
        EXPECT_EQ(picture_prefetch::Take("Art/Cloth.jpg"), nullptr) << "taken once";
        // Asked for exactly as noted, without an extension, although the file is Badge.png.
        SDL_Surface* badge = picture_prefetch::Take("Art/Badge");
        ASSERT_NE(badge, nullptr);
        EXPECT_TRUE(SDL_ISPIXELFORMAT_ALPHA(badge->format->format)) << "pictures with alpha keep it";
        SDL_FreeSurface(badge);
        // Null is the one answer for a missing file, a broken file, a refused path and a name that
        // was never noted.
        for (const std::string& path : {std::string("Art/Missing.png"), std::string("Art/Broken.png"),
                                        std::string("../res/Art/Badge.png"), outside, std::string("Art/Unlisted.png")})
            EXPECT_EQ(picture_prefetch::Take(path), nullptr) << path;
        // Ends the round, so the next core count has to decode the cloth and badge afresh.
        picture_prefetch::Discard();
    }
}

TEST_F(PicturePrefetch, TheFirstFrameNotesWhatItDrewAndTheSameNoteIsNotRewritten) {
    SdlBackendOptions options;
    options.width = 320;
    options.height = 180;
    options.sound = false;
    options.hidden = true;
    auto backend = SdlBackend::Create(options);
    ASSERT_NE(backend, nullptr);
    // The cloth is created before the badge, and the expected note lists them in that order.
    Element* cloth = CurrentScene().GameCanvasRoot().CreateChild("Cloth");
    cloth->SetSizeDelta({1920, 1080});
    cloth->AddComponent<Image>()->SetSprite({"Art/Cloth.jpg", {}});
    Element* badge = CurrentScene().GameCanvasRoot().CreateChild("Badge");
    badge->SetSizeDelta({200, 100});
    badge->AddComponent<Image>()->SetSprite({"Art/Badge", {}});
    backend->StepFrame(1.0 / 60);
    // The note holds sprite names as they were set, one a line; a missing note reads as an empty
    // text and fails the comparison.
    ASSERT_EQ(ReadWholeFile(Note()).value_or(""), "Art/Cloth.jpg\nArt/Badge\n");

    // A later picture is not the first frame's.
    Element* late = CurrentScene().GameCanvasRoot().CreateChild("Late");
    late->SetSizeDelta({100, 100});
    late->AddComponent<Image>()->SetSprite({"Art/Broken.png", {}});
    backend->StepFrame(1.0 / 60);
    EXPECT_EQ(ReadWholeFile(Note()).value_or(""), "Art/Cloth.jpg\nArt/Badge\n");
    backend.reset();

    // The next launch decodes the note's pictures; drawing the same first frame leaves the note alone.
    picture_prefetch::Start();
    // Deleted after Start, so a rewrite would show as the file coming back. With nothing on disk
    // to compare with, Remember has to know the earlier list from memory.
    std::filesystem::remove(Note());
    picture_prefetch::Remember({"Art/Cloth.jpg", "Art/Badge"});
    EXPECT_FALSE(std::filesystem::exists(Note()));
    // A different list replaces the whole note: the cloth is gone, not kept above the badge.
    picture_prefetch::Remember({"Art/Badge"});
    EXPECT_EQ(ReadWholeFile(Note()).value_or(""), "Art/Badge\n");
}

// A first start has no note: the one the game ships names pictures the build made, and is what the
// workers decode.
TEST_F(PicturePrefetch, AFirstStartDecodesTheShippedNote) {
    AppContext::Current().SetResourceRoot(root);
    const auto shipped = Resources().ReadText(picture_prefetch::DefaultNote);
    ASSERT_TRUE(shipped);
    std::istringstream lines(*shipped);
    std::vector<std::string> paths;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) paths.push_back(line);
    // With no paths, both loops would pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_TRUE(Resources().Find(path)) << path;

    // A note in the data folder would be decoded instead of the shipped one.
    ASSERT_FALSE(std::filesystem::exists(Note()));
    picture_prefetch::Start();
    for (const std::string& path : paths) {
        SDL_Surface* picture = picture_prefetch::Take(path);
        EXPECT_NE(picture, nullptr) << path;
        // EXPECT_NE goes on after a null, and SDL_FreeSurface ignores one.
        SDL_FreeSurface(picture);
    }
}

}  // namespace
