/*
 * Registers a step that takes a solution directory through building, opening parts, locking and
 * deleting a part, then opens it a second time read-only. A failed check sets result instead of
 * returning, so the temporary folder is still removed; a later failure replaces an earlier code.
 */
#include "DemoStep.h"

#include "io/SysFile.h"
#include "solution/PDMsp.h"
#include "solution/PDSolution.h"

#include <cstdio>
#include <cstdlib>
#include <string>

static DemoStep solutionDirectory(166, "A solution directory: its parts, its lock, a deleted part and a refused purge", [] {
    // mkdtemp fills in the X's in place, so this must be a writable array, and made points into
    // it.
    char pattern[] = "/tmp/qarhost-directory-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made) return 1;
    const std::string where = std::string(made) + "/solution";
    int result = 0;
    {
        // The inner scope destroys both solution objects before the folder that holds them is
        // removed.
        PDSolution solution(where.c_str(), 0, 1, nullptr);
        solution.build();
        std::printf("  built %s with %d part\n", solution.path(), solution.domainCount());
        if (!solution.openDomain(1) || !solution.openDomain(2)) result = 2;
        std::printf("  opened parts 1 and 2: %d parts\n", solution.domainCount());

        SysFile* lock = solution.lockAccess();
        std::printf("  lock taken: %s\n", lock ? "yes" : "no");
        solution.unlockAccess(lock);
        std::printf("  locked by another process: %s\n", solution.isLocked(0) ? "yes" : "no");
        if (!lock) result = 3;

        solution.deleteGridDomain(1);
        std::printf("  deleted part 1: %d parts, msp_1 %s\n", solution.domainCount(),
                    SysFile((where + "/msp_1/").c_str()).exists() ? "still there" : "gone");

        PDSolution copy(where.c_str(), 1, 1, nullptr);
        copy.build();
        const int purged = copy.purgeResults();
        std::printf("  purge of a read-only copy: %d, error %d (%s)\n", purged, copy.errorCode(), copy.errorText());
        // Refusal is the pass here: nothing purged and error 203. Any other outcome fails the step
        // with 4.
        if (purged != 0 || copy.errorCode() != 203) result = 4;
    }
    SysFile((std::string(made) + "/").c_str()).removeDirectory();
    return result;
});
