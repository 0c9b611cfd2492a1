#include "tools/art/ArtCommands.h"

#include <cmath>
#include <iostream>

#include "tools/art/CardDeckExporter.h"
#include "tools/art/FeltPainter.h"
#include "tools/art/SpriteTableWriter.h"
#include "tools/art/SvgRasteriser.h"

namespace art {
namespace {

int failures = 0;

void Check(bool ok) {
    if (!ok) ++failures;
}

void AddSvgCommand(CLI::App& app) {
    struct Options {
        std::string in, out;
        int width = 0, height = 0;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("svg", "Rasterise an SVG document to a PNG");
    command->add_option("--in", options->in, "SVG file")->required();
    command->add_option("--out", options->out, "PNG file")->required();
    command->add_option("--width", options->width, "width in pixels")->required();
    command->add_option("--height", options->height, "height in pixels (default: from the aspect ratio)");
    command->callback([options] {
        SvgRasteriser svg = SvgRasteriser::FromFile(options->in);
        if (!svg.Ok()) return Check(false);
        const int height =
            options->height > 0 ? options->height : static_cast<int>(std::lround(options->width / svg.AspectRatio()));
        Check(WritePng(svg.Render(options->width, height).get(), options->out));
    });
}

void AddCardsCommand(CLI::App& app) {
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
    struct Options {
        std::string out, colour;
        FeltStyle style;
    };
    auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("felt", "Paint a table cloth background");
    command->add_option("--out", options->out)->required();
    command->add_option("--colour", options->colour, "RRGGBB")->required();
    command->add_option("--seed", options->style.seed);
    command->callback([options] {
        options->style.colour = static_cast<uint32_t>(std::stoul(options->colour, nullptr, 16));
        Check(WritePng(FeltPainter::Paint(options->style).get(), options->out));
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
            const auto equals = entry.find('=');
            if (equals == std::string::npos) {
                std::cerr << "art: table entry without '=': " << entry << "\n";
                Check(false);
                continue;
            }
            const std::string texture = entry.substr(equals + 1);
            Check(table.AddPicture(entry.substr(0, equals), texture, options->root + "/" + texture));
        }
        Check(table.Write(options->out));
    });
}

}  // namespace

void RegisterCommands(CLI::App& app) {
    AddSvgCommand(app);
    AddCardsCommand(app);
    AddFeltCommand(app);
    AddTableCommand(app);
}

int CommandResult() { return failures == 0 ? 0 : 1; }

}  // namespace art
