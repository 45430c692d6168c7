/*
 * Exercises the platform layer against the real system: paths, directories, file status, listings,
 * environment variables, identity, record locks and truncation. File tests work inside a TempDir
 * of their own, so they don't depend on each other. Failures are expected as return values (false,
 * -1 or null), not exceptions. The lock test forks, since a process can't contend with its own
 * record locks.
 */
#include "platform/FileSystem.h"
#include "platform/System.h"

#include "tests/io/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A separator is added when neither side brings one. An empty directory adds none, so the name
// stays relative and doesn't turn into a path from the root; an empty name leaves a trailing
// slash.
TEST(PlatformPath, JoinUsesOneSeparator) {
    struct Row {
        const char* directory;
        const char* name;
        const char* joined;
    } rows[] = {
        {"", "x", "x"},          {"a", "x", "a/x"}, {"a/", "x", "a/x"},
        {"a", "/x", "a/x"},      {"/", "x", "/x"},  {"a/b", "", "a/b/"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(platform::joinPath(r.directory, r.name), r.joined) << r.directory << " + " << r.name;
}

TEST(PlatformDirectory, GuardRestoresTheCurrentDirectory) {
    TempDir tmp;
    std::string before;
    ASSERT_TRUE(platform::currentDirectory(before));
    {
        // Remembers the current directory here and goes back when the block ends. Later tests in
        // this process would otherwise run from the temporary directory.
        platform::CurrentDirectoryGuard guard;
        ASSERT_TRUE(guard.saved());
        ASSERT_TRUE(platform::changeDirectory(tmp.path().c_str()));
        std::string inside;
        ASSERT_TRUE(platform::currentDirectory(inside));
        EXPECT_NE(inside, before);
    }
    std::string after;
    ASSERT_TRUE(platform::currentDirectory(after));
    EXPECT_EQ(after, before);
    EXPECT_FALSE(platform::changeDirectory(""));
    EXPECT_FALSE(platform::changeDirectory((tmp / "missing").c_str()));
}

// status follows a link and reports the directory behind it, while linkStatus reports the link
// itself. The mode also holds permission bits, so it must be masked with kTypeMask before types
// are compared. A missing or null path gives -1.
TEST(PlatformStatus, TypesAndLinksAreTold) {
    TempDir tmp;
    std::string file = tmp.write("f.txt", "12345");
    std::string dir = tmp.mkdir("d");
    std::string link = tmp / "l";
    ASSERT_EQ(::symlink(dir.c_str(), link.c_str()), 0);

    platform::FileStatus st;
    ASSERT_EQ(platform::status(file.c_str(), st), 0);
    EXPECT_EQ(st.mode & platform::kTypeMask, platform::kTypeRegular);
    EXPECT_EQ(st.size, 5);
    EXPECT_GT(st.modificationTime, 0);
    ASSERT_EQ(platform::status(link.c_str(), st), 0);
    EXPECT_EQ(st.mode & platform::kTypeMask, platform::kTypeDirectory);
    ASSERT_EQ(platform::linkStatus(link.c_str(), st), 0);
    EXPECT_EQ(st.mode & platform::kTypeMask, platform::kTypeSymlink);
    ASSERT_EQ(platform::status("/dev/null", st), 0);
    EXPECT_EQ(st.mode & platform::kTypeMask, platform::kTypeCharDevice);
    EXPECT_EQ(platform::status((tmp / "missing").c_str(), st), -1);
    EXPECT_EQ(platform::status(nullptr, st), -1);

    // The given permissions replace the old ones, so naming owner read alone takes owner write
    // away.
    ASSERT_TRUE(platform::setPermissions(file.c_str(), platform::kOwnerRead));
    ASSERT_EQ(platform::status(file.c_str(), st), 0);
    EXPECT_TRUE(st.mode & platform::kOwnerRead);
    EXPECT_FALSE(st.mode & platform::kOwnerWrite);
}

// Removing a path that is a link must delete the link and leave the file it points to. Creating a
// directory that already exists counts as a failure, not as success.
TEST(PlatformStatus, RemovingALinkKeepsItsTarget) {
    TempDir tmp;
    std::string file = tmp.write("f.txt", "x");
    std::string link = tmp / "l";
    ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
    EXPECT_TRUE(platform::removeFile(link.c_str()));
    platform::FileStatus st;
    EXPECT_EQ(platform::status(file.c_str(), st), 0);
    EXPECT_TRUE(platform::makeDirectory((tmp / "d").c_str()));
    EXPECT_FALSE(platform::makeDirectory((tmp / "d").c_str()));
    EXPECT_TRUE(platform::removeDirectory((tmp / "d").c_str()));
}

// "*.*" means everything, including names without a dot such as "noext"; matched literally it
// would miss them. The entries "." and ".." are listed too, so a caller walking a tree has to skip
// them.
TEST(PlatformListing, PatternSelectsNamesAndStarDotStarListsAll) {
    TempDir tmp;
    tmp.write("a.txt", "");
    tmp.write("b.cfg", "");
    tmp.write(".hidden", "");
    tmp.write("noext", "");
    auto list = [&](const char* pattern) {
        // Directories give their entries in no fixed order, so the names are compared as a set.
        std::set<std::string> names;
        platform::DirectoryListing listing;
        EXPECT_TRUE(listing.open(tmp.path().c_str(), pattern));
        while (const char* n = listing.next()) names.insert(n);
        return names;
    };
    std::set<std::string> all{".", "..", "a.txt", "b.cfg", ".hidden", "noext"};
    EXPECT_EQ(list(nullptr), all);
    EXPECT_EQ(list("*.*"), all);
    EXPECT_EQ(list("*.txt"), (std::set<std::string>{"a.txt"}));
    EXPECT_EQ(list("?.cfg"), (std::set<std::string>{"b.cfg"}));
    platform::DirectoryListing listing;
    EXPECT_FALSE(listing.open((tmp / "missing").c_str(), nullptr));
    // A listing that failed to open acts like an empty one, so a loop over next ends at once.
    EXPECT_EQ(listing.next(), nullptr);
}

TEST(PlatformEnvironment, GetSetAndUnset) {
    const char* name = "QARCORE_PLATFORM_TEST_VAR";
    std::string value = "untouched";
    // Clears a value that may have been inherited from the shell, so the first lookup has to fail.
    platform::unsetEnvironment(name);
    EXPECT_FALSE(platform::getEnvironment(name, value));
    // A failed lookup leaves the caller's string alone, which lets callers set a default
    // beforehand.
    EXPECT_EQ(value, "untouched");
    ASSERT_TRUE(platform::setEnvironment(name, ""));
    // A variable set to the empty string still exists, and the return value tells it apart from
    // one that isn't set.
    EXPECT_TRUE(platform::getEnvironment(name, value));
    EXPECT_EQ(value, "");
    ASSERT_TRUE(platform::setEnvironment(name, "a b=c"));
    EXPECT_TRUE(platform::getEnvironment(name, value));
    EXPECT_EQ(value, "a b=c");
    EXPECT_TRUE(platform::unsetEnvironment(name));
    EXPECT_FALSE(platform::getEnvironment(name, value));
    // An equals sign separates name and value in the environment, so it can't be part of a name;
    // in a value, as in "a b=c", it is fine.
    for (const char* bad : {"", "A=B"}) {
        EXPECT_FALSE(platform::setEnvironment(bad, "x")) << bad;
        EXPECT_FALSE(platform::getEnvironment(bad, value)) << bad;
    }
    EXPECT_FALSE(platform::setEnvironment(nullptr, "x"));
    EXPECT_FALSE(platform::setEnvironment(name, nullptr));
}

TEST(PlatformIdentity, UserAndVolume) {
    EXPECT_FALSE(platform::userName().empty());
    TempDir tmp;
    std::string a = tmp.write("a", ""), b = tmp.write("b", "");
    std::uint32_t ida = 0, idb = 0;
    ASSERT_TRUE(platform::volumeIdentity(a.c_str(), ida));
    ASSERT_TRUE(platform::volumeIdentity(b.c_str(), idb));
    // Two files in one directory lie on the same volume, so equality can be tested without knowing
    // the number.
    EXPECT_EQ(ida, idb);
    EXPECT_FALSE(platform::volumeIdentity((tmp / "missing").c_str(), ida));
    EXPECT_FALSE(platform::volumeIdentity("", ida));
}

TEST(PlatformSystem, ArchitectureAndNullDevice) {
#if defined(__x86_64__)
    EXPECT_EQ(platform::nativeArchitecture(), platform::Architecture::X86_64);
#endif
    // Opening for writing shows that the returned name is usable on this system, without fixing
    // its spelling.
    std::FILE* f = std::fopen(platform::nullDevice(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}

// Record locks belong to the process, so contention needs a second process.
TEST(PlatformLocks, ASecondProcessIsRefusedUntilRelease) {
    TempDir tmp;
    std::string file = tmp.write("lock.bin", std::string(64, 'x'));
    // Keep this the one descriptor the parent has on the file: closing another one for the same
    // file would drop the process's record locks, including the one under test.
    int fd = ::open(file.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(platform::tryLockRange(fd, 10, 10));
    EXPECT_TRUE(platform::isRangeFree(fd, 10, 10));  // its own lock never keeps it out

    // A forked child doesn't inherit record locks, so it meets the parent's lock as a stranger. It
    // answers through its exit code, 1 for locked plus 2 for free, and leaves by _exit to skip the
    // test framework's cleanup. Its own locks vanish with it, so one probe can't disturb the next.
    auto childSees = [&](std::int64_t start, std::int64_t length) {
        pid_t pid = ::fork();
        if (pid == 0) {
            int cfd = ::open(file.c_str(), O_RDWR);
            bool locked = platform::tryLockRange(cfd, start, length);
            bool free = platform::isRangeFree(cfd, start, length);
            ::_exit((locked ? 1 : 0) | (free ? 2 : 0));
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child that was killed gives -1, which matches none of the expected codes.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(childSees(15, 2), 0);   // overlapping: refused, not free
    EXPECT_EQ(childSees(0, 10), 3);   // next to it: free and taken
    // The range that gave 0 before must now give 3, which shows that the parent's lock was the
    // cause of the refusal.
    ASSERT_TRUE(platform::unlockRange(fd, 10, 10));
    EXPECT_EQ(childSees(15, 2), 3);
    EXPECT_FALSE(platform::tryLockRange(fd, 0, 0));  // would mean the whole file
    EXPECT_FALSE(platform::tryLockRange(-1, 0, 1));
    ::close(fd);
}

// Cutting to 3 bytes keeps "abc", and growing to 5 fills up with zero bytes, not with the old
// "de". A negative size is refused.
TEST(PlatformFiles, TruncateCutsAndExtends) {
    TempDir tmp;
    std::string file = tmp.write("t.bin", "abcdef");
    int fd = ::open(file.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(platform::truncate(fd, 3));
    EXPECT_EQ(readAll(file), "abc");
    EXPECT_TRUE(platform::truncate(fd, 5));
    // The length is passed explicitly because a plain literal would end at its first zero byte.
    EXPECT_EQ(readAll(file), std::string("abc\0\0", 5));
    EXPECT_FALSE(platform::truncate(fd, -1));
    ::close(fd);
}

}  // namespace
