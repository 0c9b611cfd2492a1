// The desktop's mail program gets the support mail as an argument vector: a stand-in "xdg-email"
// written by the test records exactly what arrives. No shell is involved, so quotes, "$()" and ";"
// reach it as typed; a missing program is a log line and nothing else.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/AppContext.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/sdl/DesktopMail.h"
#include "platform/sdl/SdlDevice.h"
#include "tests/support/FreshApp.h"

namespace {

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;

// Swaps PATH for the test's own folder and puts it back afterwards.
class PathOverride {
public:
    explicit PathOverride(const std::string& path) {
        if (const char* old = std::getenv("PATH")) saved = old;
        setenv("PATH", path.c_str(), 1);
    }
    ~PathOverride() {
        if (saved)
            setenv("PATH", saved->c_str(), 1);
        else
            unsetenv("PATH");
    }
    PathOverride(const PathOverride&) = delete;
    PathOverride& operator=(const PathOverride&) = delete;

private:
    std::optional<std::string> saved;
};

class DesktopMail : public testing_support::FreshApp {
protected:
    void SetUp() override {
        FreshApp::SetUp();
        bin = platform::DataFolder() / "bin";
        fs::create_directories(bin);
        received = platform::DataFolder() / "received.args";
        attachment = platform::DataFolder() / "EmailScreenCapture.jpg";
    }

    // A stand-in that writes each argument it gets, NUL-terminated, and whether the attachment it was
    // handed exists; renamed into place at the end so the test never reads half a file.
    void WriteStandIn() const {
        const fs::path script = bin / platform::kDesktopMailProgram;
        std::ofstream(script) << "#!/bin/sh\n"
                              << "out='" << received.string() << "'\n"
                              << "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$out.tmp\"\n"
                              << "while [ $# -gt 0 ]; do\n"
                              << "  if [ \"$1\" = --attach ] && [ -f \"$2\" ]; then printf 'attachment-present\\0' "
                                 ">> \"$out.tmp\"; fi\n"
                              << "  shift\n"
                              << "done\n"
                              << "/bin/mv \"$out.tmp\" \"$out\"\n";
        fs::permissions(script, fs::perms::owner_all);
    }

    // The arguments the stand-in wrote, once it has run (up to a few seconds).
    std::optional<std::vector<std::string>> Received() const {
        for (int i = 0; i < 500 && !fs::exists(received); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto text = platform::ReadWholeFile(received);
        if (!text) return std::nullopt;
        std::vector<std::string> arguments;
        std::istringstream in(*text);
        for (std::string argument; std::getline(in, argument, '\0');) arguments.push_back(argument);
        return arguments;
    }

    // The children of this process that are still listed, finished but unreaped ones included.
    static int ListedChildren() {
        int count = 0;
        for (const auto& task : fs::directory_iterator("/proc/self/task")) {
            std::ifstream children(task.path() / "children");
            for (std::string pid; children >> pid;) ++count;
        }
        return count;
    }

    fs::path bin, received, attachment;
};

TEST_F(DesktopMail, TheMailProgramGetsEveryArgumentUnchangedWithTheAttachment) {
    WriteStandIn();
    std::ofstream(attachment) << "jpeg";
    const fs::path trap = platform::DataFolder() / "shell-ran";
    const std::string subject = "Support \"Quarvel\" 'x' $(touch " + trap.string() + "); touch " + trap.string();
    const std::string body = "\n\n\nPlease don't delete the important info below!\nModel:`id` & | > <\n";
    PathOverride path(bin.string() + ":/usr/bin:/bin");
    platform::SdlDevice device(nullptr);

    ASSERT_TRUE(device.ShareImageByEmail(attachment, {"help@example.org", "second@example.org"}, subject, body));

    const auto arguments = Received();
    ASSERT_TRUE(arguments.has_value()) << "the stand-in mail program never ran";
    const std::vector<std::string> expected = {"--subject",
                                               subject,
                                               "--body",
                                               body,
                                               "--attach",
                                               attachment.string(),
                                               "help@example.org",
                                               "second@example.org",
                                               "attachment-present"};
    EXPECT_EQ(*arguments, expected);
    EXPECT_FALSE(fs::exists(trap)) << "a shell interpreted the subject";

    // The finished program is reaped without anyone waiting for it in a frame.
    bool reaped = false;
    for (int i = 0; i < 500 && !reaped; ++i) {
        reaped = ListedChildren() == 0;
        if (!reaped) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(reaped) << "a finished mail program stays behind as a zombie";
}

TEST_F(DesktopMail, AMissingPictureSendsNoMail) {
    WriteStandIn();
    PathOverride path(bin.string() + ":/usr/bin:/bin");
    platform::SdlDevice device(nullptr);
    LogCapture log;

    EXPECT_FALSE(device.ShareImageByEmail(attachment, {"help@example.org"}, "Support (Quarvel)", "body"));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "picture to attach is missing"), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(received));
}

TEST_F(DesktopMail, NoMailProgramIsALogLineAndTheGameGoesOn) {
    std::ofstream(attachment) << "jpeg";
    PathOverride path(bin.string());  // an empty folder: no xdg-email anywhere
    platform::SdlDevice device(nullptr);
    LogCapture log;

    EXPECT_FALSE(device.ShareImageByEmail(attachment, {"help@example.org"}, "Support (Quarvel)", "body"));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Cannot start the mail program xdg-email"), 1);
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
}

}  // namespace
