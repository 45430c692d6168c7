// Feeds arbitrary bytes to one table of the cell-data export (the first
// byte picks it, the rest is the file) and reads every record, then the
// summary from the same bytes.
#include "fuzz/HistoryScratch.h"
#include "solution/PDFile.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first call and reused by later ones, so each input overwrites files in the same
    // directory.
    static HistoryScratch scratch;
    if (size < 1) return 0;
    PDECS& e = scratch.ecs();
    // The order must match the cases of the switch below. The cells table appears twice because it
    // has two readers: readCell for pick 1 and readCellValues for pick 7.
    PDFile* tables[] = {e.vertices(),         e.cells(),       e.internalFaces(), e.boundaryFaces(),
                        e.volumeProperties(), e.surfaceData(), e.ambients(),      e.cells()};
    // The remainder keeps the index within the eight entries: a first byte of 10 picks entry 2,
    // the internal faces.
    const unsigned pick = data[0] % 8;
    PDFile* table = tables[pick];
    // An input of one byte is valid and gives an empty file.
    if (!scratch.write(std::string("ECS/") + table->name(), data + 1, size - 1)) return 0;
    if (!scratch.write("ECS/summary", data + 1, size - 1)) return 0;
    e.readSummary();
    if (e.openTable(table, 0) != 1) return 0;
    std::int32_t number = 0, count = 0;
    // The size 16 is also passed to readCell as the room available, so the two must change
    // together.
    std::int32_t vertices[16];
    CGVector point;
    ECSCell cell;
    ECSInternalFace internal;
    ECSBoundaryFace boundary;
    qarserial serial;
    ECSVolumeProperty volume;
    ECSSurfaceValues surface;
    ECSAmbient ambient;
    for (;;) {
        int r = 0;
        switch (pick) {
        case 0: r = e.readVertex(number, point); break;
        case 1: r = e.readCell(cell, count, vertices, 16); break;
        case 2: r = e.readInternalFace(internal); break;
        case 3: r = e.readBoundaryFace(boundary, serial); break;
        case 4: r = e.readVolumeProperty(volume); break;
        case 5: r = e.readSurfaceData(surface); break;
        case 6: r = e.readAmbient(ambient); break;
        default: r = e.readCellValues(cell); break;
        }
        // Only 0 ends the loop, so each reader has to return 0 once its records run out.
        if (r == 0) break;
    }
    e.closeTable(table);
    return 0;
}
