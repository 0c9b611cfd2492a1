/*
 * The fixture starts a headless app, writes asset files into a folder under the app's data folder
 * and points the resource lookup there. Tests then add or replace files with Write and move time
 * forward with Frames.
 */
#pragma once
// A fresh app with a small resource tree of its own: an asset table and a few module templates.
#include <fstream>
#include <string>

#include "platform/core/AppContext.h"
#include "platform/time/MainLoop.h"
#include "tests/support/HeadlessApp.h"

class UiFixture : public testing_support::HeadlessApp {
protected:
    // Set in the constructor so that the size is in place before HeadlessApp::SetUp runs.
    UiFixture() {
        windowWidth = 1280;
        windowHeight = 720;
    }

    void SetUp() override {
        HeadlessApp::SetUp();
        root = platform::DataFolder() / "resources";
        // Maps asset names to paths under the root, written without the .json ending that the
        // files carry.
        Write("Configurations/AssetPathConfiguration.json", R"({"AssetPathConfiguration": [
            {"AssetName": "SettingModule", "AssetPath": "UI/SettingModule"},
            {"AssetName": "GameModule", "AssetPath": "UI/GameModule"},
            {"AssetName": "Tip", "AssetPath": "UI/Tip"},
            {"AssetName": "Broken", "AssetPath": "UI/Broken"}
        ]})");
        // The children differ on purpose: with and without a suffix, active and hidden, nested,
        // and with or without a Text. Tests rely on these differences, so a change here can break
        // several of them.
        Write("UI/SettingModule.json", R"({"name": "SettingModule", "stretch": true, "children": [
            {"name": "Score*", "components": [{"type": "Text", "text": "0"}]},
            {"name": "Score"},
            {"name": "CloseBtn#", "components": [{"type": "Image"}, {"type": "Button"}]},
            {"name": "Hidden#", "active": false},
            {"name": "Panel", "children": [{"name": "Inner#"}]},
            {"name": "Seat0#", "components": [{"type": "Text", "text": "south"}]},
            {"name": "Seat1#", "components": [{"type": "Text", "text": "west"}]},
            {"name": "Seat2#"}
        ]})");
        Write("UI/GameModule.json", R"({"name": "GameModule", "stretch": true})");
        Write("UI/Tip.json", R"({"name": "Tip", "components": [{"type": "Text", "text": "tip"}]})");
        Write("UI/Broken.json", R"({"name": "Broken", "children": [ {"name": )");
        platform::AppContext::Current().SetResourceRoot(root);
    }

    // Makes missing folders and replaces an existing file. The temporary stream closes at the end
    // of its statement, so the text can be read as soon as this returns.
    void Write(const std::string& path, const std::string& text) {
        const auto file = root / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // At the default step, 60 frames are one second.
    void Frames(int count, double seconds = 1.0 / 60) { backend->StepFrames(count, seconds); }

    std::filesystem::path root;
};
