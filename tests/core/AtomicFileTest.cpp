/*
 * Exercises WriteFileAtomically and its helpers on real files in the data folder: whole
 * replacement, a process dying inside a write, links in the way, leftovers of dead processes and
 * batched folder flushes. Tests that need a dead process fork one and collect it with waitpid
 * before they look at the files. Results are read back with ReadWholeFile, which gives no value
 * for a missing file.
 */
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
    // Longer than the second text, so a write that only overwrote the start of the file would
    // leave a visible tail.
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
        // Set after the fork, so the hook exists in the child alone and the parent's writes are
        // unaffected. _exit ends the child at once, without running the fixture's teardown on the
        // folder the parent still uses.
        platform::SetAtomicWriteHookForTests([] { _exit(9); });
        WriteFileAtomically(file, "new contents");
        // Reached only if the hook never ran; the parent then sees 0 instead of 9 and fails.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 9) << "the child must die inside the write";
    EXPECT_EQ(ReadWholeFile(file), "old");
}

TEST_F(AtomicFile, UnwritableFolderFailsAndSaysSo) {
    // A folder cannot be created under /proc, not even by root, whom plain file modes would not
    // stop.
    EXPECT_FALSE(WriteFileAtomically("/proc/no-such-folder/x.xml", "x"));
}

// A link planted at a temporary name (guessed, or left by an attacker) is never written through: the
// save steps over every name already taken.
TEST_F(AtomicFile, PlantedLinksAtTemporaryNamesLeaveTheirTargetsAlone) {
    const auto folder = platform::DataFolder();
    const auto file = folder / "StatsInfoData.xml";
    const auto victim = folder / "victim.txt";
    ASSERT_TRUE(WriteFileAtomically(victim, "precious"));
    const auto names = platform::NextTemporaryNamesForTests(file, 5);
    // Takes five temporary names ahead of the save. Opening one of them and following the link
    // would overwrite the text of victim.txt.
    for (const auto& name : names) std::filesystem::create_symlink(victim, name);
    ASSERT_TRUE(WriteFileAtomically(file, "stats"));
    EXPECT_EQ(ReadWholeFile(file), "stats");
    EXPECT_EQ(ReadWholeFile(victim), "precious");
    // is_symlink asks about the entry itself, so this shows that a real file took the name and not
    // one of the links.
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    for (const auto& name : names) EXPECT_TRUE(std::filesystem::is_symlink(name)) << "a planted link was touched";
}

TEST_F(AtomicFile, LinkPlantedAtTheTargetIsReplacedNotFollowed) {
    const auto folder = platform::DataFolder();
    const auto victim = folder / "victim.txt";
    ASSERT_TRUE(WriteFileAtomically(victim, "precious"));
    std::filesystem::create_symlink(victim, folder / "RankData.xml");
    ASSERT_TRUE(WriteFileAtomically(folder / "RankData.xml", "rank"));
    // Following the link would have put "rank" here. Replacing the link leaves this file with its
    // old text.
    EXPECT_EQ(ReadWholeFile(victim), "precious");
    EXPECT_EQ(ReadWholeFile(folder / "RankData.xml"), "rank");
}

// What a killed save leaves behind goes at the next start; a running game's own file stays.
TEST_F(AtomicFile, StaleTemporaryFilesAreRemovedAtTheNextStart) {
    BELOTE_SKIP_WITHOUT_FORK();
    const auto folder = platform::DataFolder();
    const pid_t dead = fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) _exit(0);
    // Collecting the child matters: until then it stays a zombie and its pid still counts as
    // existing, so its files could pass for those of a running game.
    waitpid(dead, nullptr, 0);
    const std::string deadTemp = "GameSetting.xml.tmp-" + std::to_string(dead) + "-00000000000000ab";
    const std::string liveTemp = "GameSetting.xml.tmp-1-00000000000000cd";  // pid 1 is always running
    const auto victim = folder / "victim.txt";
    ASSERT_TRUE(WriteFileAtomically(victim, "precious"));
    ASSERT_TRUE(WriteFileAtomically(folder / deadTemp, "half a save"));
    ASSERT_TRUE(WriteFileAtomically(folder / liveTemp, "another game's save"));
    const std::string deadLink = "RankData.xml.tmp-" + std::to_string(dead) + "-00000000000000ef";
    std::filesystem::create_symlink(victim, folder / deadLink);
    ASSERT_TRUE(WriteFileAtomically(folder / "notes.tmp-backup", "not ours"));

    // The two are deadTemp and deadLink. The file named for pid 1 stays because that process runs,
    // and notes.tmp-backup stays because its name carries no pid.
    EXPECT_EQ(platform::RemoveStaleTemporaryFiles(folder), 2);
    EXPECT_FALSE(std::filesystem::exists(folder / deadTemp));
    // exists() would follow the link and report on victim.txt, so the link itself has to be asked
    // about.
    EXPECT_FALSE(std::filesystem::is_symlink(folder / deadLink));
    EXPECT_TRUE(std::filesystem::exists(folder / liveTemp));
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.tmp-backup"));
    EXPECT_EQ(ReadWholeFile(victim), "precious");
}

TEST_F(AtomicFile, ABatchFlushesEachFolderOnceAsTheOutermostBatchCloses) {
    const auto folder = platform::DataFolder();
    std::filesystem::create_directories(folder / "Saves");
    {
        const platform::DurableWriteBatch outer;
        {
            const platform::DurableWriteBatch inner;
            ASSERT_TRUE(WriteFileAtomically(folder / "RankData.xml", "rank"));
            ASSERT_TRUE(WriteFileAtomically(folder / "StatsInfoData.xml", "stats"));
        }
        ASSERT_TRUE(WriteFileAtomically(folder / "Saves" / "Deal.xml", "deal"));
        // Three files wait in two folders: RankData.xml and StatsInfoData.xml share the data
        // folder, and Deal.xml adds Saves. Had the inner batch flushed on closing, only Saves
        // would be counted here.
        EXPECT_EQ(platform::FoldersAwaitingFlushForTests(), 2u) << "one flush per folder, after the outer batch";
        EXPECT_EQ(ReadWholeFile(folder / "RankData.xml"), "rank") << "a batched file is in place at once";
    }
    EXPECT_EQ(platform::FoldersAwaitingFlushForTests(), 0u);
    ASSERT_TRUE(WriteFileAtomically(folder / "RankData.xml", "again"));
    EXPECT_EQ(platform::FoldersAwaitingFlushForTests(), 0u) << "outside a batch the folder is flushed at once";
}
