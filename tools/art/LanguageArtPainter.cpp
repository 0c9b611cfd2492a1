/*
 * Paints the worded pictures of one language in memory, then writes each as a PNG and lists it in
 * that language's sprite table. One WordLayout built from the job supplies the single words, the
 * logos and the rule pictures alike. Sprite names are told apart by the language index, file paths
 * by the language folder. A failed write turns the result false but does not stop the rest.
 */
#include "tools/art/LanguageArtPainter.h"

#include <fmt/format.h>

#include <vector>

#include "tools/art/ModeLogos.h"
#include "tools/art/RulePictures.h"
#include "tools/art/SpriteTableWriter.h"
#include "tools/art/WordLayout.h"
#include "tools/art/WordPainter.h"

namespace art {
namespace {

struct Picture {
    std::string name;  // sprite name without the language suffix
    Surface surface;
};

std::string FileName(std::string name) {
    // Spaces stay in the sprite name but not on disk: "LEVEL UP" is saved as LEVEL_UP.png.
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

}  // namespace

bool LanguageArtPainter::Paint(const LanguageArtJob& job) {
    const WordLayout p(job);
    std::vector<Picture> pictures;
    // Widths in layout units the screens leave for each word; the quit dialog caps its two at 340.
    auto word = [&](const char* name, const std::string& key, const std::string& english, WordStyle style, int size,
                    int maxWidth) {
        pictures.push_back({name, WordPainter::PaintWithin(p.Word(key, english, style, size), maxWidth)});
    };
    word("WIN", "Win", "Victory", WordStyle::Banner, 150, 760);
    word("FINISHED", "Art_RoundComplete", "Round Complete", WordStyle::Banner, 120, 960);
    word("LEVEL UP", "Art_LevelUp", "Level Up!", WordStyle::Banner, 130, 900);
    word("Lv", "Art_Level", "Lv", WordStyle::Label, 56, 150);
    word("Attention", "Art_Attention", "Attention", WordStyle::Title, 84, 560);
    word("QUIT", "Art_Quit", "Quit", WordStyle::Label, 64, 320);
    word("BACK", "Art_Back", "Back", WordStyle::Label, 64, 320);

    for (auto& [name, surface] : ModeLogos::Paint(p)) pictures.push_back({name, std::move(surface)});

    pictures.push_back({"RuleTrump", RulePictures::TrumpOrder(p)});
    pictures.push_back({"RuleNoTrump", RulePictures::PlainOrder(p)});
    pictures.push_back({"RuleSuitSelect1", RulePictures::SuitSelectFirst(p)});
    pictures.push_back({"RuleSuitSelect2", RulePictures::SuitSelectSecond(p)});
    pictures.push_back({"CoincheRuleSelect", RulePictures::CoincheSelect(p)});
    pictures.push_back({"CoincheRuleResult", RulePictures::CoincheResult(p)});

    bool ok = true;
    SpriteTableWriter table;
    const std::string folder = "Art/Language/" + job.languageFolder;
    for (const Picture& picture : pictures) {
        const std::string texture = folder + "/" + FileName(picture.name) + ".png";
        // WritePng stands before && so that an earlier failure cannot skip it; with the operands
        // swapped, writing would stop at the first bad picture.
        ok = WritePng(picture.surface.get(), job.resourceRoot + "/" + texture) && ok;
        // With languageIndex 1, "WIN" is registered as WIN_1 and covers its whole texture. The
        // stored path leaves out resourceRoot.
        table.Add(fmt::format("{}_{}", picture.name, job.languageIndex), texture,
                  {0, 0, Width(picture.surface.get()), Height(picture.surface.get())});
    }
    return table.Write(job.resourceRoot + "/SpriteTable/" + job.tableName + ".json") && ok;
}

}  // namespace art
