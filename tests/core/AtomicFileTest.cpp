#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/AtomicFile.h"
#include "tests/support/FreshApp.h"
#include "tests/support/PlatformAbilities.h"

using platform::ReadWholeFile;
using platform::WriteFileAtomically;

class AtomicFile : public testing_support::FreshApp {};

TEST_F(AtomicFile, ReplacesTheWholeFile) {
    const auto file = platform::DataFolder() / "GameSetting.xml";
    ASSERT_TRUE(WriteFileAtomically(file, "old contents that are longer"));
    ASSERT_TRUE(WriteFileAtomically(file, "new"));
    EXPECT_EQ(ReadWholeFile(file), "new");
    EXPECT_FALSE(ReadWholeFile(platform::DataFolder() / "missing.xml"));
}

// A process killed between writing the new file and replacing the old one leaves the old one whole.
TEST_F(AtomicFile, CrashBeforeReplaceKeepsTheOldFile) {
    BELOTE_SKIP_WITHOUT_FORK();
    const auto file = platform::DataFolder() / "RankData.xml";
    ASSERT_TRUE(WriteFileAtomically(file, "old"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::SetAtomicWriteHookForTests([] { _exit(9); });
        WriteFileAtomically(file, "new contents");
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 9) << "the child must die inside the write";
    EXPECT_EQ(ReadWholeFile(file), "old");
}

TEST_F(AtomicFile, UnwritableFolderFailsAndSaysSo) {
    EXPECT_FALSE(WriteFileAtomically("/proc/no-such-folder/x.xml", "x"));
}
