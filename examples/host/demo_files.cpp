/*
 * Exercises file operations on a real directory: create, lock, copy, parse and remove. The three
 * steps share one scratch directory, which is made on the first request and remembered in a
 * static. The cleanup step has to come last, because scratch would go on returning the path after
 * the directory is gone. In the first two steps a distinct nonzero result tells which stage
 * failed.
 */
#include "DemoStep.h"

#include "io/CsvReader.h"
#include "io/Messenger.h"
#include "io/PlatformHelpers.h"
#include "io/SysFile.h"
#include "platform/FileSystem.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A scratch directory of the demo; removed through the library at the end.
std::string scratch() {
    static std::string path;
    if (path.empty()) {
        // This must be a writable array, because mkdtemp replaces the six X characters in place.
        char pattern[] = "/tmp/qarhost-files-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        // A failure leaves the path empty, so the next call tries again, and the first step tests
        // for that.
        path = made ? made : "";
    }
    return path;
}

bool writeFile(const std::string& path, const char* text) {
    SysFile f(path.c_str());
    // Text is written only if the open succeeded, while close is called in both cases.
    bool ok = f.open(1, 1) && f.putString(text);
    f.close();
    std::printf("  wrote %s: %s\n", path.c_str(), ok ? "ok" : "FAILED");
    return ok;
}

}  // namespace

static DemoStep files(20, "Files: create, lock, copy and remove a directory tree", [] {
    const std::string root = scratch();
    if (root.empty()) return 1;
    std::printf("  scratch directory %s (stamp %s)\n", root.c_str(), formatTimestamp().c_str());
    const std::string tree = platform::joinPath(root, "tree");
    SysFile dir(tree.c_str());
    SysFile sub(platform::joinPath(tree, "results").c_str());
    // The outer directory is created first, since "results" lies inside it. A failure stops the
    // second call.
    if (!dir.makeDirectory() || !sub.makeDirectory()) return 2;
    if (!writeFile(platform::joinPath(tree, "model.cfg"), "name demo\n") ||
        !writeFile(platform::joinPath(tree, "results/run.log"), "step 1\nstep 2\n"))
        return 3;

    SysFile lockFile(platform::joinPath(tree, "access.lck").c_str());
    // Writing leaves the position behind the 4 bytes, so it is moved back to the start before
    // those bytes are locked.
    if (!lockFile.open(4, 0) || !lockFile.write("lock", 4) || !lockFile.seek(0)) return 4;
    bool locked = lockFile.lock(4);
    std::printf("  locked 4 bytes of access.lck: %s\n", locked ? "yes" : "no");
    lockFile.unlock(4);
    lockFile.close();

    const std::string copy = platform::joinPath(root, "copy");
    bool copied = dir.copyTree(copy.c_str());
    SysFile copiedLog(platform::joinPath(copy, "results/run.log").c_str());
    std::printf("  copied the tree to %s: %s (run.log %lld bytes)\n", copy.c_str(), copied ? "ok" : "FAILED",
                static_cast<long long>(copiedLog.size()));
    // The destination lies inside the source, where a copy could go on meeting its own output. A
    // false return is the wanted result, hence the negation.
    bool refused = !dir.copyTree(platform::joinPath(tree, "results").c_str());
    std::printf("  copy of the tree into itself refused: %s\n", refused ? "yes" : "NO");

    SysFile moved(platform::joinPath(copy, "model.cfg").c_str());
    bool move = moved.copyTo(platform::joinPath(root, "model.moved").c_str());
    std::printf("  moved model.cfg out of the copy: %s\n", move ? "ok" : "FAILED");
    // The outcomes are collected and tested together here, so one failure does not keep the later
    // operations from being tried and printed.
    return locked && copied && refused && move ? 0 : 5;
});

static DemoStep csv(21, "Files: read a CSV table", [] {
    const std::string path = platform::joinPath(scratch(), "table.csv");
    // The header is text and the last cell uses an exponent: 4e1 has to be read as 40.
    if (!writeFile(path, "x, y\n1.5, 2\n3, 4e1\n")) return 1;
    CsvReader reader(',', Messenger().getHandler());
    std::vector<std::vector<std::string>> header;
    std::vector<std::vector<double>> numbers;
    reader.readCsvFile(path, header, 0);
    std::printf("  %zu rows; first row:", header.size());
    for (const std::string& cell : header.front()) std::printf(" <%s>", cell.c_str());
    std::printf("\n  reading it as numbers reports the header:\n");
    // A false return is expected, since "x" and "y" are not numbers. The rows are printed
    // regardless, and printing needs two cells in each.
    bool all = reader.readNumbers(path, numbers, 0);
    for (const std::vector<double>& row : numbers) std::printf("  %g %g\n", row[0], row[1]);
    const std::string ragged = platform::joinPath(scratch(), "ragged.csv");
    writeFile(ragged, "1,2\n3\n");
    std::printf("  a ragged table is refused:\n");
    bool refused = !reader.readNumbers(ragged, numbers, 0);
    // Both numeric reads must return false, and numbers, which was passed to both of them, must
    // hold three rows after the second.
    return !all && refused && numbers.size() == 3 ? 0 : 2;
});

static DemoStep cleanup(22, "Files: remove the scratch tree", [] {
    SysFile root(scratch().c_str());
    bool removed = root.removeDirectory();
    std::printf("  removed %s: %s\n", scratch().c_str(), removed ? "ok" : "FAILED");
    return removed ? 0 : 1;
});
