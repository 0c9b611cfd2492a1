/*
 * Adds the subcommands of a command-line art tool to a CLI11 app. Each Add function binds flags to
 * fields of a shared options or job object and hands the work to a callback, which CLI11 runs once
 * the arguments are parsed. The callbacks pass their results to Check, which counts failures in
 * one variable of this file, and CommandResult turns that count into the exit status. The caller
 * therefore registers first, parses next and asks for the result last.
 */
#include "tools/art/ArtCommands.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <vector>

#include "tools/art/AvatarPainter.h"
#include "tools/art/CardDeckExporter.h"
#include "tools/art/FeltPainter.h"
#include "tools/art/LanguageArtPainter.h"
#include "tools/art/SoundSynth.h"
#include "tools/art/SpriteTableWriter.h"
#include "tools/art/SvgRasteriser.h"
#include "tools/art/VorbisWriter.h"

namespace art {
namespace {

// Adds up over all callbacks of the run and is never set back, so one failed picture among many is
// enough to make the whole run fail.
int failures = 0;

// CLI11 callbacks return nothing, so a result has to be recorded here. As this returns void too, a
// callback can write "return Check(false);" to record a failure and leave in one statement.
void Check(bool ok) {
    if (!ok) ++failures;
}

void AddSvgCommand(CLI::App& app) {
    struct Options {
        std::string in, out;
        int width = 0, height = 0;
    };
    // CLI11 keeps references to these fields and fills them while parsing, long after this
    // function has returned. The callback holds the shared pointer by value, which keeps the
    // fields alive as long as the command. The other commands rely on the same arrangement.
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("svg", "Rasterise an SVG document to a PNG");
    command->add_option("--in", options->in, "SVG file")->required();
    command->add_option("--out", options->out, "PNG file")->required();
    command->add_option("--width", options->width, "width in pixels (default: the document's own)");
    command->add_option("--height", options->height, "height in pixels (default: from the aspect ratio)");
    command->callback([options] {
        SvgRasteriser svg = SvgRasteriser::FromFile(options->in);
        if (!svg.Ok()) return Check(false);
        // A height alone sets the width from the aspect ratio, as a width alone sets the height.
        const int width = options->width > 0    ? options->width
                          : options->height > 0 ? static_cast<int>(std::lround(options->height * svg.AspectRatio()))
                                                : static_cast<int>(std::lround(svg.PixelSize().first));
        // For a document of 200 by 100, whose ratio is 2, --height 50 gives 100 by 50, --width 300
        // gives 300 by 150, and no size at all gives 200 by 100. When both are set they are used
        // as they are, even if the ratio differs.
        const int height =
            options->height > 0 ? options->height : static_cast<int>(std::lround(width / svg.AspectRatio()));
        Check(WritePng(svg.Render(width, height).get(), options->out));
    });
}

void AddCardsCommand(CLI::App& app) {
    // Flags that are left out keep the defaults of CardDeckJob, since CLI11 writes a field only
    // when its option is present.
    auto job = std::make_shared<CardDeckJob>();
    CLI::App* command = app.add_subcommand("cards", "Cut the 32 faces and small cards out of a deck");
    command->add_option("--deck", job->deckFile)->required();
    command->add_option("--overlay", job->overlayFile);
    command->add_option("--root", job->resourceRoot)->required();
    command->add_option("--face-folder", job->faceFolder)->required();
    command->add_option("--face-table", job->faceTable)->required();
    command->add_option("--face-width", job->faceWidth);
    command->add_option("--little-sheet", job->littleSheet);
    command->add_option("--little-table", job->littleTable);
    command->add_option("--little-width", job->littleWidth);
    command->callback([job] { Check(CardDeckExporter::Export(*job)); });
}

void AddFeltCommand(CLI::App& app) {
    // The defaults here hold unless a flag replaces them; an empty smallerHeights list means that
    // just the full-size picture is written.
    struct Options {
        std::string out, colour;
        FeltStyle style;
        int quality = 90;
        std::vector<int> smallerHeights;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("felt", "Paint a table cloth background");
    command->add_option("--out", options->out)->required();
    command->add_option("--colour", options->colour, "RRGGBB")->required();
    command->add_option("--seed", options->style.seed);
    command->add_option("--quality", options->quality, "JPEG quality, when --out names a .jpg");
    command->add_option("--smaller", options->smallerHeights,
                        "Also write a copy this many pixels high beside it, as <name>@<height><extension>");
    command->callback([options] {
        // Read as one hexadecimal number, so "102030" becomes 0x102030, with red in the highest of
        // the three bytes. The text has to begin with the digits, as std::stoul throws when it
        // finds none there.
        options->style.colour = static_cast<uint32_t>(std::stoul(options->colour, nullptr, 16));
        const Surface felt = FeltPainter::Paint(options->style);
        Check(WritePicture(felt.get(), options->out, options->quality));
        // Scaled from the painted cloth, not from its JPEG, so the copy is compressed only once.
        const double width = cairo_image_surface_get_width(felt.get());
        const double height = cairo_image_surface_get_height(felt.get());
        const std::filesystem::path out(options->out);
        for (const int smallerHeight : options->smallerHeights) {
            // The width and height are doubles, so nothing is lost to integer division before the
            // rounding. A cloth of 2560 by 1440 with a smaller height of 720 gives a copy 1280
            // wide.
            const int smallerWidth = static_cast<int>(std::lround(width * smallerHeight / height));
            Surface copy = MakeSurface(smallerWidth, smallerHeight);
            Context cr = MakeContext(copy.get());
            PaintFitted(cr.get(), felt.get(), 0, 0, smallerWidth, smallerHeight);
            const std::filesystem::path name =
                out.parent_path() /
                (out.stem().string() + "@" + std::to_string(smallerHeight) + out.extension().string());
            Check(WritePicture(copy.get(), name.string(), options->quality));
        }
    });
}

void AddTableCommand(CLI::App& app) {
    struct Options {
        std::string root, out;
        std::vector<std::string> entries;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("table", "Write a sprite table of whole pictures");
    command->add_option("--root", options->root, "the resource folder")->required();
    command->add_option("--out", options->out, "table file")->required();
    command->add_option("--entry", options->entries, "name=texture, texture relative to the root")->required();
    command->callback([options] {
        SpriteTableWriter table;
        for (const std::string& entry : options->entries) {
            // Splits at the first equals sign, so a texture path may contain more of them: "a=b=c"
            // is the name "a" with the texture "b=c".
            const auto equals = entry.find('=');
            if (equals == std::string::npos) {
                std::cerr << "art: table entry without '=': " << entry << "\n";
                Check(false);
                // A bad entry is counted but does not end the loop, so one run reports all
                // malformed entries.
                continue;
            }
            const std::string texture = entry.substr(equals + 1);
            // AddPicture gets the path twice: relative to the resource root, as the entry gave it,
            // and joined to the root, where the file lies for this run.
            Check(table.AddPicture(entry.substr(0, equals), texture, options->root + "/" + texture));
        }
        // Written even when an entry has failed; the exit status then tells the caller not to rely
        // on the table.
        Check(table.Write(options->out));
    });
}

void AddAvatarCommand(CLI::App& app) {
    struct Options {
        std::string out;
        int index = 0, size = 256;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("avatar", "Draw one of the sixteen player portraits");
    command->add_option("--out", options->out)->required();
    // Both ends of the range are allowed, hence the minus one. CLI11 rejects other values while
    // parsing, so the callback sees an index from 0 to kCount - 1.
    command->add_option("--index", options->index)->required()->check(CLI::Range(0, AvatarPainter::kCount - 1));
    command->add_option("--size", options->size);
    command->callback([options] {
        SvgRasteriser svg = SvgRasteriser::FromText(AvatarPainter::Svg(options->index));
        if (!svg.Ok()) return Check(false);
        Check(WritePng(svg.Render(options->size, options->size).get(), options->out));
    });
}

// Lays pictures side by side on a neutral ground, for looking at a set while drawing it.
void AddMontageCommand(CLI::App& app) {
    struct Options {
        std::string out;
        int columns = 8, cellWidth = 160, cellHeight = 240;
        std::vector<std::string> pictures;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("montage", "Lay PNG pictures out on a grid");
    command->add_option("--out", options->out)->required();
    command->add_option("--columns", options->columns);
    command->add_option("--cell-width", options->cellWidth);
    command->add_option("--cell-height", options->cellHeight);
    command->add_option("pictures", options->pictures)->required();
    command->callback([options] {
        const int count = static_cast<int>(options->pictures.size());
        // Division rounded up: ten pictures in eight columns give (10 + 7) / 8 = 2 rows, and eight
        // give 15 / 8 = 1.
        const int rows = (count + options->columns - 1) / options->columns;
        Surface sheet = MakeSurface(options->columns * options->cellWidth, rows * options->cellHeight);
        Context cr = MakeContext(sheet.get());
        cairo_set_source_rgb(cr.get(), 0.45, 0.47, 0.5);
        cairo_paint(cr.get());
        for (int i = 0; i < count; ++i) {
            Surface picture = ReadPng(options->pictures[static_cast<std::size_t>(i)]);
            // An unreadable picture leaves its cell as bare ground. The index still moves on, so
            // the pictures after it keep their places.
            if (!picture) continue;
            // Leaves a margin of 4 pixels on all sides, so the box is 8 smaller than the cell.
            // With the default sizes, picture 9 falls in column 1 of row 1 and is fitted into 152
            // by 232 at (164, 244).
            PaintFitted(cr.get(), picture.get(), (i % options->columns) * options->cellWidth + 4,
                        (i / options->columns) * options->cellHeight + 4, options->cellWidth - 8,
                        options->cellHeight - 8);
        }
        Check(WritePng(sheet.get(), options->out));
    });
}

void AddLanguageCommand(CLI::App& app) {
    // All five options below are required, so the fields they fill come from the command line and
    // not from defaults of the job.
    auto job = std::make_shared<LanguageArtJob>();
    CLI::App* command = app.add_subcommand("language", "Draw the word pictures of one language and its table");
    command->add_option("--texts", job->localizationFolder, "the Localization/Belote folder")->required();
    command->add_option("--folder", job->languageFolder, "the language's folder name")->required();
    command->add_option("--index", job->languageIndex, "its LanguageType value")->required();
    command->add_option("--table", job->tableName, "its sprite table name")->required();
    command->add_option("--root", job->resourceRoot)->required();
    command->callback([job] { Check(LanguageArtPainter::Paint(*job)); });
}

void AddSoundCommand(CLI::App& app) {
    struct Options {
        std::string out, preset;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("sound", "Synthesise one sound effect as Ogg Vorbis (.ogg) or WAV");
    command->add_option("--out", options->out)->required();
    // Checked against the synthesiser's own list while parsing, so a new preset is accepted here
    // as soon as PresetNames includes it.
    command->add_option("--preset", options->preset)->required()->check(CLI::IsMember(SoundSynth::PresetNames()));
    command->callback([options] {
        const std::vector<float> clip = SoundSynth::Preset(options->preset);
        // The extension alone picks the format, and the comparison is exact: any name not ending
        // in ".ogg" in lower case is written as WAV.
        Check(std::filesystem::path(options->out).extension() == ".ogg"
                  ? WriteOggVorbis(clip, SoundSynth::kRate, options->out)
                  : SoundSynth::WriteWav(clip, options->out));
    });
}

// The sound table: each SoundType name and the clip that plays for it.
void AddSoundTableCommand(CLI::App& app) {
    struct Options {
        std::string root, out;
        std::vector<std::string> entries;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("sound-table", "Write the table of sound clips");
    command->add_option("--root", options->root)->required();
    command->add_option("--out", options->out)->required();
    command->add_option("--entry", options->entries, "SoundType=clip, clip relative to the root")->required();
    command->callback([options] {
        // The ordered variant keeps the entries in the order of the command line, where plain
        // nlohmann::json would sort them by name.
        nlohmann::ordered_json table = nlohmann::ordered_json::object();
        for (const std::string& entry : options->entries) {
            const auto equals = entry.find('=');
            // An entry without an equals sign and one with nothing after it both give an empty
            // clip, so the single test below turns away both.
            const std::string clip = equals == std::string::npos ? "" : entry.substr(equals + 1);
            if (clip.empty() || !std::filesystem::is_regular_file(options->root + "/" + clip)) {
                std::cerr << "art: sound entry without a clip: " << entry << "\n";
                Check(false);
                continue;
            }
            // A name given twice keeps its first position but takes the later clip.
            table[entry.substr(0, equals)] = clip;
        }
        std::ofstream out(options->out, std::ios::trunc);
        // The inner pair makes an object with one key, so "Bid=Sounds/Bid.ogg" ends up as
        // {"sounds": {"Bid": "Sounds/Bid.ogg"}}. SoundClipsTest reads the names and clips under
        // that key.
        out << nlohmann::ordered_json{{"sounds", table}}.dump(1) << "\n";
        // A stream that could not be opened stays in its failed state through the write, so this
        // one test covers the opening as well.
        Check(static_cast<bool>(out));
    });
}

// A picture scaled down, for the style screen's theme buttons.
void AddThumbnailCommand(CLI::App& app) {
    struct Options {
        std::string in, out;
        int width = 480, height = 270;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("thumbnail", "Scale a PNG or JPEG down");
    command->add_option("--in", options->in)->required();
    command->add_option("--out", options->out)->required();
    command->add_option("--width", options->width);
    command->add_option("--height", options->height);
    command->callback([options] {
        Surface picture = ReadPicture(options->in);
        if (!picture) {
            std::cerr << "art: cannot read " << options->in << "\n";
            return Check(false);
        }
        Surface thumbnail = MakeSurface(options->width, options->height);
        Context cr = MakeContext(thumbnail.get());
        PaintFitted(cr.get(), picture.get(), 0, 0, options->width, options->height);
        // The last argument is the JPEG quality, fixed here where the felt command takes it from a
        // flag.
        Check(WritePicture(thumbnail.get(), options->out, 85));
    });
}

// Three faces of a design fanned out, for the style screen's card design buttons.
void AddFanCommand(CLI::App& app) {
    struct Options {
        std::string out;
        std::vector<std::string> faces;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("fan", "Fan three card faces out");
    command->add_option("--out", options->out)->required();
    // CLI11 refuses any other number of faces, which is what lets the loop below index 0 to 2
    // without a check.
    command->add_option("faces", options->faces)->required()->expected(3);
    command->callback([options] {
        const int width = 320, height = 280;
        // Angles are in degrees. Cairo's y axis points down, so a negative angle leans a card to
        // the left. The cards are painted in this order, each over the one before.
        const double cardWidth = 150, angles[3] = {-14, 0, 14};
        Surface fan = MakeSurface(width, height);
        Context cr = MakeContext(fan.get());
        for (int i = 0; i < 3; ++i) {
            Surface face = ReadPng(options->faces[static_cast<std::size_t>(i)]);
            if (!face) {
                std::cerr << "art: cannot read " << options->faces[static_cast<std::size_t>(i)] << "\n";
                // Leaves before the PNG is written, so a fan with a missing card is not saved.
                return Check(false);
            }
            // Cards are brought to one width whatever the size of their pictures: a face of 300 by
            // 420 gets the scale 0.5 and a height of 210.
            const double scale = cardWidth / Width(face.get()), cardHeight = Height(face.get()) * scale;
            // Saved and restored around each card, or the moves, turns and scales of one would add
            // to those of the next.
            cairo_save(cr.get());
            // Cards turn about a point below the fan, as in a hand.
            cairo_translate(cr.get(), width / 2.0, height + 48);
            cairo_rotate(cr.get(), angles[i] * M_PI / 180);
            // Now the origin is the card's top left corner, with its lower edge 76 above the
            // turning point. For a card 210 high the upright middle one spans x 85 to 235 and y 42
            // to 252 of the 320 by 280 picture.
            cairo_translate(cr.get(), -cardWidth / 2, -cardHeight - 76);
            const double r = 8, x = 3, y = 4;
            // Begins the rounded outline without a line from an earlier point. The arcs then run
            // clockwise from the top right corner, and cairo_arc joins each to the one before with
            // a straight edge.
            cairo_new_sub_path(cr.get());
            cairo_arc(cr.get(), x + cardWidth - r, y + r, r, -M_PI / 2, 0);
            cairo_arc(cr.get(), x + cardWidth - r, y + cardHeight - r, r, 0, M_PI / 2);
            cairo_arc(cr.get(), x + r, y + cardHeight - r, r, M_PI / 2, M_PI);
            cairo_arc(cr.get(), x + r, y + r, r, M_PI, 3 * M_PI / 2);
            cairo_close_path(cr.get());
            cairo_set_source_rgba(cr.get(), 0, 0, 0, 0.22);
            // The shadow is filled before the face is painted, so it shows just where its offset
            // of 3 and 4 pixels lets it stick out past the card.
            cairo_fill(cr.get());
            // Scaled only now, because the shadow's offset and corner radius are meant in final
            // pixels, while the face is painted in its own pixel size.
            cairo_scale(cr.get(), scale, scale);
            cairo_set_source_surface(cr.get(), face.get(), 0, 0);
            // The filter belongs to the current source pattern, so it has to be set after
            // cairo_set_source_surface, which installs a new one.
            cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
            cairo_paint(cr.get());
            cairo_restore(cr.get());
        }
        Check(WritePng(fan.get(), options->out));
    });
}

}  // namespace

// Has to run before the app parses its arguments. Nothing is drawn or written here; that happens
// in the callbacks during parsing.
void RegisterCommands(CLI::App& app) {
    AddSvgCommand(app);
    AddCardsCommand(app);
    AddFeltCommand(app);
    AddTableCommand(app);
    AddAvatarCommand(app);
    AddMontageCommand(app);
    AddLanguageCommand(app);
    AddSoundCommand(app);
    AddSoundTableCommand(app);
    AddThumbnailCommand(app);
    AddFanCommand(app);
}

// Meaningful only after parsing, when the callbacks have run. The count is reduced to 0 or 1
// because an exit status keeps just its low eight bits on POSIX systems, where 256 failures would
// read as success.
int CommandResult() { return failures == 0 ? 0 : 1; }

}  // namespace art
