/*
 * Checks that a save either replaces a file whole or leaves the old one, never follows a symbolic
 * link, clears what killed saves left behind and holds back folder flushes inside a batch. The
 * tests work on real files in the data folder. Where a second process is needed the test forks,
 * and the child reports through its exit code or a pipe, since a gtest failure recorded in the
 * child would not reach the parent. Each child ends in _exit, so it never runs on into the rest of
 * the test or its teardown.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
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
    // The first text is the longer one on purpose: writing "new" over it in place without
    // truncating would leave "new contents that are longer".
    ASSERT_TRUE(WriteFileAtomically(file, "old contents that are longer"));
    ASSERT_TRUE(WriteFileAtomically(file, "new"));
    EXPECT_EQ(ReadWholeFile(file), "new");
    // A missing file gives no value at all, which a caller can tell from an empty file.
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
        // Set after the fork, so the hook exists only in the child's copy of memory and the
        // parent's own writes are not cut short.
        platform::SetAtomicWriteHookForTests([] { _exit(9); });
        WriteFileAtomically(file, "new contents");
        // Reached only if the write returned, so status 0 means the hook never ran, and 9 proves
        // the child died inside the write.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 9) << "the child must die inside the write";
    EXPECT_EQ(ReadWholeFile(file), "old");
}

TEST_F(AtomicFile, UnwritableFolderFailsAndSaysSo) {
    // Even root cannot create a folder under /proc, so this fails whoever runs the test.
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
    for (const auto& name : names) std::filesystem::create_symlink(victim, name);
    ASSERT_TRUE(WriteFileAtomically(file, "stats"));
    EXPECT_EQ(ReadWholeFile(file), "stats");
    EXPECT_EQ(ReadWholeFile(victim), "precious");
    // Guards against a planted link itself being moved into place, which the content checks alone
    // could miss. is_symlink looks at the name, not at what it points to.
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    for (const auto& name : names) EXPECT_TRUE(std::filesystem::is_symlink(name)) << "a planted link was touched";
}

TEST_F(AtomicFile, LinkPlantedAtTheTargetIsReplacedNotFollowed) {
    const auto folder = platform::DataFolder();
    const auto victim = folder / "victim.txt";
    ASSERT_TRUE(WriteFileAtomically(victim, "precious"));
    std::filesystem::create_symlink(victim, folder / "RankData.xml");
    ASSERT_TRUE(WriteFileAtomically(folder / "RankData.xml", "rank"));
    // This is the check that tells the cases apart: had the save followed the link, RankData.xml
    // would still read back "rank", but so would the victim.
    EXPECT_EQ(ReadWholeFile(victim), "precious");
    EXPECT_EQ(ReadWholeFile(folder / "RankData.xml"), "rank");
}

// What a killed save leaves behind goes at the next start, even when its writer's number has come round
// to another process; the file another running copy of the game is writing stays, as does a link.
TEST_F(AtomicFile, StaleTemporaryFilesAreRemovedAtTheNextStart) {
    BELOTE_SKIP_WITHOUT_FORK();
    const auto folder = platform::DataFolder();
    const pid_t dead = fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) _exit(0);
    // Reaping the child frees its number; until then it would linger as a zombie and still count
    // as an existing process.
    waitpid(dead, nullptr, 0);
    const std::string deadTemp = "GameSetting.xml.tmp-" + std::to_string(dead) + "-00000000000000ab";
    const std::string reusedTemp = "GameSetting.xml.tmp-1-00000000000000cd";  // pid 1 runs, but wrote nothing
    const auto victim = folder / "victim.txt";
    ASSERT_TRUE(WriteFileAtomically(victim, "precious"));
    ASSERT_TRUE(WriteFileAtomically(folder / deadTemp, "half a save"));
    ASSERT_TRUE(WriteFileAtomically(folder / reusedTemp, "half a save of long ago"));
    const std::string deadLink = "RankData.xml.tmp-" + std::to_string(dead) + "-00000000000000ef";
    // This link and the next differ in the process number they carry: the one naming an ended
    // process is expected to go, the one naming pid 1 to stay. In both cases the victim must keep
    // its contents.
    std::filesystem::create_symlink(victim, folder / deadLink);
    const std::string liveLink = "RankData.xml.tmp-1-00000000000000ee";
    std::filesystem::create_symlink(victim, folder / liveLink);
    ASSERT_TRUE(WriteFileAtomically(folder / "notes.tmp-backup", "not ours"));

    // Another copy of the game, in the middle of writing its save.
    int ready[2], done[2];
    // The first pipe tells the parent that the file is locked; the second keeps the child alive,
    // and so its lock held, until the parent has checked the cleanup.
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // Runs in both processes after the fork. The child uses its own number and the parent the one
    // fork returned, so with a child numbered 4321 both build
    // "GameSetting.xml.tmp-4321-00000000000000aa".
    const std::string liveTemp =
        "GameSetting.xml.tmp-" + std::to_string(writer == 0 ? getpid() : writer) + "-00000000000000aa";
    if (writer == 0) {
        // The descriptor is never closed by hand: the lock lasts as long as the child does and the
        // kernel drops it at exit.
        const int fd = ::open((folder / liveTemp).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        char c = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        (void)!::read(done[0], &c, 1);
        _exit(0);
    }
    char answer = 0;
    // Blocks until the child has tried for the lock, so the cleanup cannot run before the file
    // exists; 'n' would mean the open or the lock failed.
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');

    // The three are the two unlocked temporary files and the link of the ended process. The locked
    // file, the link numbered 1 and "notes.tmp-backup", whose name lacks the number pattern, stay.
    EXPECT_EQ(platform::RemoveStaleTemporaryFiles(folder), 3);
    EXPECT_FALSE(std::filesystem::exists(folder / deadTemp));
    EXPECT_FALSE(std::filesystem::exists(folder / reusedTemp));
    EXPECT_FALSE(std::filesystem::is_symlink(folder / deadLink));
    EXPECT_TRUE(std::filesystem::exists(folder / liveTemp));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / liveLink));
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.tmp-backup"));
    EXPECT_EQ(ReadWholeFile(victim), "precious");

    (void)!::write(done[1], "x", 1);
    // The writer must be gone before the second cleanup, or its lock could still protect the file.
    // That cleanup then counts 1, the once locked file, as the link numbered 1 still stays.
    waitpid(writer, nullptr, 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
    EXPECT_EQ(platform::RemoveStaleTemporaryFiles(folder), 1) << "its writer gone, the file goes";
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
        // Three files were written but only two folders wait: the data folder, counted once for
        // its two files, and Saves. The inner batch has already closed here, so its end did not
        // flush.
        EXPECT_EQ(platform::FoldersAwaitingFlushForTests(), 2u) << "one flush per folder, after the outer batch";
        EXPECT_EQ(ReadWholeFile(folder / "RankData.xml"), "rank") << "a batched file is in place at once";
    }
    EXPECT_EQ(platform::FoldersAwaitingFlushForTests(), 0u);
    ASSERT_TRUE(WriteFileAtomically(folder / "RankData.xml", "again"));
    EXPECT_EQ(platform::FoldersAwaitingFlushForTests(), 0u) << "outside a batch the folder is flushed at once";
}
