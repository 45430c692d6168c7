/*
 * Writes a small solution directory under /tmp and reads it back through fresh objects. Residuals
 * and two monitor points are appended for three iterations, a summary is written by hand, and a
 * second history object then builds itself from the files alone. A vertex table makes the same
 * round trip through the cell-data export. Each early return has its own non-zero code, which
 * tells the failing stage.
 */
#include "DemoStep.h"

#include "io/SysFile.h"
#include "solution/PDDirectory.h"
#include "solution/PDFile.h"
#include "solution/PDECS.h"
#include "solution/PDHistory.h"
#include "solution/PSDHistoryRecords.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

static DemoStep history(165, "A history directory: residuals and two monitor points, read back as tables", [] {
    // mkdtemp replaces the X characters in place, so the pattern must be a writable array; made
    // points into it on success and is null on failure.
    char pattern[] = "/tmp/qarhost-history-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made) return 1;
    PDDirectory solution(made, 0, -1);
    solution.updatePath();
    solution.build();
    auto* history = new PDHistory("history", 0);
    solution.appendChild(history);
    history->build();

    // Two solved variables; the list is written to "mask".
    PSDVariableList list(2);
    list.set(0, 1);
    list.set(1, 2);
    history->setVariableList(&list);

    // The two serials differ only in their first number, so telling the points apart on reading
    // depends on that number.
    const qarserial pointA(1, 100, 200, 300), pointB(2, 100, 200, 300);
    history->checkMonitorByteOrder();
    if (!history->openMonitorForAppend()) return 2;
    // Iterations count from 1, which also keeps the divisions below defined. The first residual
    // runs 1, 0.5, 0.333 and the second is half of it.
    for (std::uint32_t i = 1; i <= 3; ++i) {
        PSDIteration it;
        it.setIterationNumber(i);
        PSDArray residuals(2);
        residuals.data()[0] = 1.0f / static_cast<float>(i);
        residuals.data()[1] = 0.5f / static_cast<float>(i);
        history->appendResiduals(&residuals, &it);
        PSDArray atA(2), atB(2);
        // Only the first of the two variables gets a value: 21 to 23 at point A and 31 to 33 at
        // point B.
        atA.data()[0] = 20.0f + static_cast<float>(i);
        atB.data()[0] = 30.0f + static_cast<float>(i);
        history->writeMonitorRecord(pointA, atA, it);
        history->writeMonitorRecord(pointB, atB, it);
    }
    history->closeMonitor();
    // The solver keeps the summary; it leaves the entry counts to be taken
    // from the file sizes.
    {
        // The block scope ends the life of the status file object before the directory is read
        // again.
        SysFile status(history->statusNode()->path());
        status.open(1, 1);
        status.printf(" Variables:2 2\n Monitor:2 \n Iterations:3 0 3 0 \n Time:0 0\n");
        status.close();
    }
    std::printf("  appended 3 iterations of residuals and %d monitor points\n", history->monitorPointCount());

    // A fresh directory object reads the summary and counts the entries.
    solution.clearChildren();
    // From here on only the new object is used; the old history pointer is not touched after the
    // children are cleared.
    auto* again = new PDHistory("history", 0);
    solution.appendChild(again);
    again->build();
    std::unique_ptr<PSDHistoryTable> residuals = again->readResiduals();
    if (!residuals) return 3;
    // The two variables are read from columns 1 and 2, not from 0.
    for (std::uint32_t r = 0; r < residuals->rowCount(); ++r)
        std::printf("  residual of iteration %u: %g %g\n", residuals->iterationNumberAt(r), residuals->valueAt(r, 1),
                    residuals->valueAt(r, 2));
    std::unique_ptr<PSDHistoryTable> monitorB = again->monitorTable(&pointB);
    if (!monitorB) return 4;
    // The last row belongs to iteration 3, for which 33 was written at point B.
    std::printf("  monitor point B: %u rows, last value %g\n", monitorB->rowCount(),
                monitorB->valueAt(monitorB->rowCount() - 1, 1));

    // The cell-data export: one vertex table written and read back.
    auto* ecs = new PDECS(0);
    solution.appendChild(ecs);
    ecs->build();
    // The second argument is 1 to write the table and 0 to read it; the table is closed between
    // the two uses.
    if (ecs->openTable(ecs->vertices(), 1) != 1) return 5;
    ecs->writeVertex(1, CGVector(0, 0, 0));
    ecs->writeVertex(2, CGVector(0.5, 0.25, 1));
    ecs->closeTable(ecs->vertices());
    ecs->openTable(ecs->vertices(), 0);
    std::int32_t number = 0;
    CGVector p;
    // Any result other than 1 ends the loop, so the number of vertices need not be known
    // beforehand.
    while (ecs->readVertex(number, p) == 1)
        std::printf("  export vertex %d at (%g, %g, %g)\n", number, p.x, p.y, p.z);
    ecs->closeTable(ecs->vertices());
    solution.remove();
    return 0;
});
