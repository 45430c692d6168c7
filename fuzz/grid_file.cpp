// Reads arbitrary bytes as a grid file: the key points of a grid tree with
// and without flags lines and under every point selection, then writes the
// grid back and reads that again.
#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "io/SysFile.h"

#include "fuzz/ScratchFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const ScratchFile scratch("gridfile");
    static const ScratchFile copy("gridfile-copy");
    if (!scratch.write(data, size))
        return 0;
    const unsigned selection = size ? data[0] % 5 : 0;
    const int flags = size > 1 ? data[1] & 1 : 0;
    SysFile in(scratch.path().c_str());
    if (!in.open(0, 1))
        return 0;
    PRJGrid grid(in, selection, nullptr, flags);
    in.close();
    QARIntBox cells;
    QARDoubleBox extent;
    grid.box(extent);
    grid.cellBox(cells, extent);
    grid.numCellsStored();

    SysFile out(copy.path().c_str());
    if (out.open(1, 1)) {
        grid.writeGridFile(out);
        out.close();
        SysFile again(copy.path().c_str());
        if (again.open(0, 1)) {
            PRJGridList list(&again, 0, 1, false);
            list.numEntries();
            again.close();
        }
    }
    return 0;
}
