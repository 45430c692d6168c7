/*
 * Exercises the in-place text helpers for paths and the directory scanner. The text tests pass
 * writable buffers with explicit lengths and compare the result. The scanner tests depend on
 * process-wide state: open() moves the current directory into the scanned one, and close() or
 * destruction moves it back, so scanners must be nested and ended in reverse order.
 */
#include "io/DirectoryScanner.h"
#include "io/PathUtils.h"

#include "tests/io/TempDir.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(PathUtils, SeparatorsChangeOnlyWithinTheLength) {
    char path[] = "C:\\a\\b";
    toForwardSlashes(path, 7);
    EXPECT_STREQ(path, "C:/a/b");
    char part[] = "a\\b\\c";
    toForwardSlashes(part, 1);
    EXPECT_STREQ(part, "a\\b\\c");
    // A length of 2 covers indexes 0 and 1, so the first backslash changes and the one at index 3
    // stays. The length of 1 above reached only the letter.
    toForwardSlashes(part, 2);
    EXPECT_STREQ(part, "a/b\\c");
    toBackslashes(path, 100);  // stops at the terminator
    EXPECT_STREQ(path, "C:\\a\\b");
}

TEST(PathUtils, CaseAndBlanks) {
    char text[] = "Mixed Case 1";
    EXPECT_STREQ(toUpperCase(text), "MIXED CASE 1");
    struct Row {
        const char* first;
        const char* second;
        int result;
    } rows[] = {{"abc", "ABC", 0}, {"abc", "abd", -1}, {"abd", "ABC", 1}, {"ab", "abc", -1}, {"", "", 0},
                {"\xE9", "a", 1}};
    for (const Row& r : rows) EXPECT_EQ(compareNoCase(r.first, r.second), r.result) << r.first << " " << r.second;
    // Long names are compared whole, not cut at a buffer's end.
    std::string a(300, 'x'), b = a;
    // The strings first differ at index 290, where 'x' sorts before 'y', hence -1.
    b[290] = 'y';
    EXPECT_EQ(compareNoCase(a.c_str(), b.c_str()), -1);

    struct Trim {
        const char* text;
        size_t length;
        const char* result;
    } trims[] = {{"a  ", 3, "a"}, {"   ", 3, ""}, {"ab", 2, "ab"}, {"a \t", 3, "a \t"}, {"a b  ", 3, "a b"},
                 {"x ", 0, "x "}, {"a ", 10, "a"}};
    for (const Trim& t : trims) {
        std::string buffer(t.text);
        // Adds one NUL inside the string's own size, so the trimmer works on a terminated,
        // writable buffer. Lengths of 0 and 10 in the table show that nothing is trimmed at 0 and
        // that a length past the end is harmless.
        buffer.resize(buffer.size() + 1);
        trimTrailingBlanks(&buffer[0], t.length);
        EXPECT_STREQ(buffer.c_str(), t.result) << '"' << t.text << "\" " << t.length;
    }
    EXPECT_EQ(sleepMilliseconds(1), 0);
}

// Collects names into a set because the order of a directory listing is not fixed. The names are
// copied while the scanner is still open.
std::set<std::string> scanAll(const std::string& directory, const char* pattern = nullptr) {
    DirectoryScanner scanner;
    scanner.open(directory.c_str(), pattern);
    std::set<std::string> names;
    for (const char* n = scanner.findFirst(); n; n = scanner.findNext()) names.insert(n);
    EXPECT_TRUE(scanner.close());
    return names;
}

TEST(DirectoryScanner, ListsEntriesAndRestoresTheCurrentDirectory) {
    TempDir tmp;
    tmp.write("x.txt", "");
    tmp.mkdir("d");
    std::string before = currentDir();
    EXPECT_EQ(scanAll(tmp.path()), (std::set<std::string>{".", "..", "x.txt", "d"}));
    EXPECT_EQ(scanAll(tmp.path(), "*.txt"), (std::set<std::string>{"x.txt"}));
    EXPECT_EQ(currentDir(), before);
}

TEST(DirectoryScanner, ScansTheScannedDirectoryWhileOpen) {
    TempDir tmp;
    tmp.write("d/inner.txt", "");
    std::string before = currentDir();
    DirectoryScanner outer;
    outer.open(tmp.path().c_str(), nullptr);
    EXPECT_NE(currentDir(), before);
    {
        DirectoryScanner inner;  // nested, by a name relative to the outer one
        inner.open("d", nullptr);
        EXPECT_FALSE(inner.isEmpty());
        // Left open on purpose: destruction restores the outer directory.
    }
    platform::FileStatus st;
    // This relative name resolves only if the inner scanner's destructor went back to the outer
    // directory, not to the starting one.
    EXPECT_EQ(platform::status("d/inner.txt", st), 0);
    EXPECT_TRUE(outer.close());
    EXPECT_EQ(currentDir(), before);
}

TEST(DirectoryScanner, FilesAndMissingPathsListNothing) {
    TempDir tmp;
    std::string file = tmp.write("f.txt", "");
    std::string before = currentDir();
    for (const std::string& path : {file, tmp / "missing", std::string()}) {
        DirectoryScanner scanner;
        scanner.open(path.c_str(), nullptr);
        EXPECT_EQ(scanner.findFirst(), nullptr) << path;
        EXPECT_EQ(scanner.findNext(), nullptr) << path;
        EXPECT_TRUE(scanner.isEmpty()) << path;
        EXPECT_EQ(currentDir(), before);
        // Closing succeeds after an open() that found nothing to list, unlike closing a scanner
        // that was never opened, as checked at the end.
        EXPECT_TRUE(scanner.close());
    }
    DirectoryScanner empty;
    empty.open(tmp.mkdir("e").c_str(), nullptr);
    EXPECT_TRUE(empty.isEmpty());
    DirectoryScanner never;
    EXPECT_FALSE(never.close());
}

}  // namespace
