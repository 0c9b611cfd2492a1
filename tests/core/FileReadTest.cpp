// Reads of outside files: only regular files, never past the limit, never blocking.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/AppContext.h"
#include "platform/core/FileRead.h"
#include "platform/core/Log.h"
#include "tests/support/FreshApp.h"
#include "tests/support/PlatformAbilities.h"

using platform::FileReadStatus;
using platform::ReadFileBounded;

class FileRead : public testing_support::FreshApp {};

TEST_F(FileRead, RefusesWhatIsNotASmallRegularFile) {
    BELOTE_SKIP_WITHOUT_FIFOS();
    const auto folder = platform::DataFolder();
    std::ofstream(folder / "small.xml") << "12345";
    std::ofstream(folder / "exact.xml") << "1234";
    std::ofstream(folder / "large.xml") << std::string(100, 'x');
    // Mode 0644 lets the owner open it, so the refusal comes from the kind of file and not from
    // its permissions.
    ASSERT_EQ(::mkfifo((folder / "fifo.xml").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zero.xml");

    struct Row {
        const char* name;
        FileReadStatus status;
        // Length of the text handed back: a file over the limit still gives as many bytes as the
        // limit allows, while a refused or missing one gives none.
        std::size_t textSize;
    };
    const Row rows[] = {
        {"small.xml", FileReadStatus::TooLarge, 4},  // 5 bytes against a limit of 4
        {"exact.xml", FileReadStatus::Read, 4},      {"large.xml", FileReadStatus::TooLarge, 4},
        {"fifo.xml", FileReadStatus::NotRegular, 0},  // would block without a writer
        {"zero.xml", FileReadStatus::NotRegular, 0},  // would read forever
        {"missing.xml", FileReadStatus::Missing, 0}, {".", FileReadStatus::NotRegular, 0},
    };
    for (const Row& row : rows) {
        // The limit is inclusive: exact.xml holds 4 bytes and is Read, small.xml holds 5 and is
        // TooLarge with 4 kept. The "." row names the data folder itself, which exists but is a
        // directory.
        const auto read = ReadFileBounded(folder / row.name, 4);
        EXPECT_EQ(read.status, row.status) << row.name;
        EXPECT_EQ(read.text.size(), row.textSize) << row.name;
    }
}

TEST_F(FileRead, WholeFileReadsLogWhatTheyRefuse) {
    BELOTE_SKIP_WITHOUT_FIFOS();
    const auto folder = platform::DataFolder();
    ASSERT_EQ(::mkfifo((folder / "GameSetting.xml").c_str(), 0644), 0);
    // Capturing starts after the setup, so the counts below cover just the two reads.
    platform::LogCapture log;
    EXPECT_FALSE(platform::ReadWholeFile(folder / "GameSetting.xml"));
    EXPECT_FALSE(platform::ReadWholeFile(folder / "missing.xml"));
    EXPECT_EQ(log.CountContaining(platform::LogLevel::Error, "not a regular file"), 1);
    // Counts errors whatever their text. As the FIFO already accounts for one, a total of 1 leaves
    // none for the missing file.
    EXPECT_EQ(log.CountAt(platform::LogLevel::Error), 1) << "a missing file is no error";
}

// /proc files claim size 0 and then give bytes: a size that does not match is no whole file.
TEST_F(FileRead, ReadThatDisagreesWithTheSizeIsAnError) {
    // The limit is 1048576 bytes, far more than this file gives, so the failure cannot come from
    // the size limit.
    const auto read = ReadFileBounded("/proc/self/status", 1 << 20);
    EXPECT_EQ(read.status, FileReadStatus::Failed);
    EXPECT_TRUE(read.text.empty());
}
