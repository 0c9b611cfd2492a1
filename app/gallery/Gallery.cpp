/*
 * Draws the card and interface art onto labelled PNG sheets: first an overview with a hand in
 * three designs and the small cards, then one sheet for each sprite table. Sprites resolve to
 * pictures through a cache shared by all sheets, and the pictures are drawn into panels or
 * straight into sheet cells. A picture, table or file that fails adds to a counter and the run
 * carries on; the counter decides the exit code. SDL and its font library must be up before the
 * drawing object exists and stay up until it is destroyed.
 */
#include "app/gallery/Gallery.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include "app/gallery/GallerySheet.h"
#include "platform/core/AppContext.h"
#include "platform/core/Log.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/PictureFiles.h"
#include "shell/themes/SpriteDataTable.h"
#include "shell/themes/SpriteManger.h"

namespace {

using gallery::GallerySheet;
using gallery::SurfacePtr;

// The hand's cards in a 1280 x 720 window: the 1920 x 1080 canvas drawn at two thirds, a card 200 units wide,
// neighbours about 105 units apart on the fan of radius 3000.
constexpr double kWindowScale = 720.0 / 1080.0;
// 200 units at two thirds is 133.3, cut to 133 pixels; the drawing code makes a card twice as
// tall, 266. The fan radius becomes 2000 pixels.
constexpr int kHandCardWidth = static_cast<int>(200 * kWindowScale);
constexpr double kFanRadius = 3000 * kWindowScale;

// Holds what the sheets of one run share: the label font, the loaded pictures and the count of
// failures.
class Gallery {
public:
    // The first name that resolves ends the search, even if that file will not open as a font; the
    // system path is then tried. The font can still be null afterwards and is handed to the sheets
    // like that.
    Gallery() {
        for (const char* name : {"Fonts/DejaVuSans.ttf", "Fonts/DejaVuSans"}) {
            if (auto file = platform::Resources().Find(name)) {
                font = TTF_OpenFont(file->string().c_str(), 14);
                break;
            }
        }
        // The label face is only for the sheets; the system's copy serves until the game's fonts are built.
        if (!font) font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 14);
    }
    ~Gallery() {
        if (font) TTF_CloseFont(font);
    }
    // The font is a raw pointer closed in the destructor, so a copy would close it twice.
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    // The returned surface belongs to the cache, so callers must not free it. It is null for an
    // empty sprite or a failed load or conversion, and each such request is logged and counted,
    // even when the same texture failed before.
    SDL_Surface* Picture(const platform::Sprite& sprite, const std::string& what) {
        if (sprite.Empty()) {
            Missing(what, "(no sprite)");
            return nullptr;
        }
        auto it = pictures.find(sprite.texture);
        if (it == pictures.end()) {
            const auto file = platform::Resources().Root() / sprite.texture;
            SurfacePtr loaded(platform::LoadPictureForTexture(file.string()));
            if (loaded) loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            it = pictures.emplace(sprite.texture, std::move(loaded)).first;
        }
        if (!it->second) Missing(what, sprite.texture);
        return it->second.get();
    }

    // A whole-picture sprite takes its size from the loaded picture, or an empty rectangle when
    // there is none, so a null picture is accepted here.
    static SDL_Rect Source(const platform::Sprite& sprite, SDL_Surface* picture) {
        if (sprite.rect.Whole()) return {0, 0, picture ? picture->w : 0, picture ? picture->h : 0};
        return {sprite.rect.x, sprite.rect.y, sprite.rect.width, sprite.rect.height};
    }

    // One sheet with every sprite of a table, in the table's order.
    void TableSheet(const std::string& table, const std::string& file) {
        const auto text = platform::Resources().ReadText("SpriteTable/" + table);
        if (!text) {
            Missing("table " + table, "SpriteTable/" + table);
            return;
        }
        const auto parsed = themes::SpriteDataTable::Parse(*text, table);
        if (!parsed) {
            ++missing;
            return;
        }
        int cellWidth = 0, cellHeight = 0;
        for (const auto& named : parsed->list) {
            cellWidth = std::max(cellWidth, named.sprite.rect.width);
            cellHeight = std::max(cellHeight, named.sprite.rect.height);
        }
        // The largest sprite is shrunk to fit 420 x 300 and never enlarged; the inner max keeps an
        // empty table from dividing by zero. With a largest width of 840 and height of 450 the
        // factor is 0.5, giving cells of 432 x 237 with the 12 pixel margin.
        const double shrink = std::min({1.0, 420.0 / std::max(1, cellWidth), 300.0 / std::max(1, cellHeight)});
        cellWidth = std::max(140, static_cast<int>(cellWidth * shrink) + 12);
        cellHeight = static_cast<int>(cellHeight * shrink) + 12;
        const int count = static_cast<int>(parsed->list.size());
        // Cells 432 wide give 5 columns; at the 140 minimum 2400 would hold 17, so the count is
        // held at 8.
        const int columns = std::clamp(2400 / cellWidth, 1, 8);
        GallerySheet sheet(columns, count, cellWidth, cellHeight, font);
        for (const auto& named : parsed->list) {
            // A sprite without a picture is still added under its name, so the number of additions
            // matches the count the sheet was made with.
            SDL_Surface* picture = Picture(named.sprite, table + "/" + named.name);
            sheet.Add(picture, Source(named.sprite, picture), named.name);
        }
        Save(sheet, file);
    }

    // Each design's hand laid out as the table lays it out, at its size in a 1280 x 720 window, on a cloth.
    void Overview(const std::string& file) {
        const std::vector<std::string> hand = {"s14", "h13", "c12", "d11", "s10", "h9", "c8", "d7"};
        const int panelWidth = 980, panelHeight = 300;
        // One column of four cells: a panel for each of the three designs, then the trick history.
        GallerySheet sheet(1, 4, panelWidth, panelHeight, font);
        const char* designs[] = {"design 0: English", "design 1: Christmas", "design 2: French"};
        for (int design = 0; design < 3; ++design) {
            // Must be set before this turn's sprite lookups, which take no design argument
            // themselves. The design is captured by value because the provider can be called after
            // the loop variable is gone.
            themes::SpriteManger::SetChoicesProvider([design] { return themes::SpriteChoices{design, design == 1, false, 0}; });
            SurfacePtr panel = gallery::MakeSurface(panelWidth, panelHeight);
            const auto cloth = themes::SpriteManger::GetThemeSprite(fmt::format("BGImage{}", design));
            if (SDL_Surface* picture = Picture(cloth, "cloth")) {
                // Takes a centred area one and a half times the panel, 1470 x 450, and draws it at
                // two thirds, the same scale as the cards. In a 1920 x 1080 cloth it starts at
                // 225, 315.
                SDL_Rect middle{(picture->w - panelWidth * 3 / 2) / 2, (picture->h - panelHeight * 3 / 2) / 2,
                                panelWidth * 3 / 2, panelHeight * 3 / 2};
                gallery::DrawFitted(picture, middle, panel.get(), {0, 0, panelWidth, panelHeight});
            }
            for (std::size_t i = 0; i < hand.size(); ++i) {
                // The eight cards run from 98 down to 82 degrees, left to right. The first lands
                // at x 86, y 59 and the last at x 642, while the middle ones sit near y 40. The
                // shift of 60 to the left leaves room for the card back at x 827. The hand needs
                // at least two cards, since t divides by one less than their number.
                const double t = i / double(hand.size() - 1), spread = double(hand.size());
                const double angle = (90 + spread - 2 * spread * t) * M_PI / 180;
                const int x = panelWidth / 2 + static_cast<int>(kFanRadius * std::cos(angle)) - kHandCardWidth / 2 - 60;
                const int y = 40 - static_cast<int>(kFanRadius * std::sin(angle) - kFanRadius);
                const auto face = themes::SpriteManger::GetCardFaceSprite(hand[i]);
                SDL_Surface* picture = Picture(face, hand[i]);
                gallery::DrawFitted(picture, Source(face, picture), panel.get(), {x, y, kHandCardWidth, 2 * kHandCardWidth});
            }
            const auto back = themes::SpriteManger::GetCardBackSprite();
            SDL_Surface* backPicture = Picture(back, "back");
            gallery::DrawFitted(backPicture, Source(back, backPicture), panel.get(),
                                {panelWidth - kHandCardWidth - 20, 40, kHandCardWidth, 2 * kHandCardWidth});
            sheet.Add(panel.get(), {0, 0, panelWidth, panelHeight}, designs[design]);
        }
        // The small cards of the trick history beside each other as the panel shows them.
        SurfacePtr littles = gallery::MakeSurface(panelWidth, panelHeight);
        // Runs on through both designs, so the second set starts to the right of the first, 60
        // pixels beyond the usual gap of 16. These cards are drawn at their sprite's own size,
        // without the window scale.
        int x = 20;
        for (int design : {0, 2}) {
            themes::SpriteManger::SetChoicesProvider([design] { return themes::SpriteChoices{design, 0, false, 0}; });
            for (const char* card : {"s14", "h10", "c11", "d7"}) {
                const auto little = themes::SpriteManger::GetLittleCardSprite(card);
                SDL_Surface* picture = Picture(little, card);
                gallery::DrawFitted(picture, Source(little, picture), littles.get(), {x, 60, little.rect.width, little.rect.height});
                x += little.rect.width + 16;
            }
            x += 60;
        }
        sheet.Add(littles.get(), {0, 0, panelWidth, panelHeight}, "trick history: English and French small cards");
        Save(sheet, file);
    }

    // Read this after the last sheet is saved, because a failed save counts too.
    int Result() const { return missing == 0 ? 0 : 1; }

private:
    void Missing(const std::string& what, const std::string& where) {
        platform::LogError(fmt::format("Gallery: no picture for {} at {}", what, where));
        ++missing;
    }

    // A sheet that cannot be written counts as missing, so the run ends with code 1 though the
    // other sheets are still attempted.
    void Save(const GallerySheet& sheet, const std::string& file) {
        if (sheet.Save(file)) {
            platform::LogInfo("Gallery: wrote " + file);
        } else {
            platform::LogError(fmt::format("Gallery: cannot write {}: {}", file, SDL_GetError()));
            ++missing;
        }
    }

    TTF_Font* font = nullptr;
    // Keyed by texture, so sprites cut from one atlas share a single load. A failed load is kept
    // as a null entry and the file is not tried again.
    std::map<std::string, SurfacePtr> pictures;
    int missing = 0;
};

}  // namespace

// The given path names the overview sheet; the table sheets go beside it. Answers 0 only if
// nothing was counted as missing.
int RunGallery(const std::string& outputFile) {
    // Zero flags start no SDL subsystem, so no display or window is needed for drawing to
    // surfaces.
    if (SDL_Init(0) != 0 || TTF_Init() != 0 || !platform::ImageLibrary::Get()) {
        platform::LogError(fmt::format("Gallery: cannot start SDL: {}", SDL_GetError()));
        return 1;
    }
    const std::filesystem::path output(outputFile);
    std::error_code ec;
    // A bare file name has no parent to create. An error here is not reported at once; it shows up
    // when a sheet fails to save.
    if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path(), ec);
    // For "art/sheet.png" the table HeadIcon goes to "art/sheet_HeadIcon.png"; the extension is
    // always .png, whatever the given one was.
    const auto sibling = [&](const std::string& table) {
        return (output.parent_path() / (output.stem().string() + "_" + table + ".png")).string();
    };
    int result = 0;
    {
        // The inner block ends this object's life, closing the font and freeing the pictures,
        // before the libraries shut down below. The result has to be copied out first.
        Gallery gallery;
        gallery.Overview(outputFile);
        std::vector<std::string> tables = {"MultiThemeSprite", "CardTexture_Normal", "CardTexture_Christmas",
                                           "CardTexture_France", "LittleCards_Normal", "LittleCards_France",
                                           "HeadIcon", "CommonUI"};
        // Adds one table for each language index from 0 to 12, which makes 21 table sheets with
        // the eight above.
        for (int language = 0; language < 13; ++language)
            tables.push_back(themes::SpriteManger::LanguageTableName(language));
        for (const std::string& table : tables) gallery.TableSheet(table, sibling(table));
        result = gallery.Result();
    }
    platform::ImageLibrary::QuitIfOpened();
    TTF_Quit();
    SDL_Quit();
    return result;
}
