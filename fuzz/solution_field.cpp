// Feeds arbitrary bytes to a solution part as a result and a geometry field
// file. The first three bytes choose the part's cell counts (0 to 15, so
// that empty and one-cell axes come up too), the rest is the file.
#include "fuzz/SolutionScratch.h"

#include "solution/PSDArray.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SolutionScratch scratch;
    if (size < 3) return 0;
    char header[96];
    const int n = std::snprintf(header, sizeof header, " NX:%d NY:%d NZ:%d NT:0\n RANGES:0 \n", data[0] % 16,
                                data[1] % 16, data[2] % 16);
    if (!scratch.write("catalog", reinterpret_cast<const uint8_t*>(header), static_cast<size_t>(n))) return 0;
    if (!scratch.write("end/XVelocity", data + 3, size - 3) || !scratch.write("geometry/XFaceObject", data + 3, size - 3))
        return 0;
    PDMsp& part = scratch.part();
    part.setStatus(1);
    part.readHeader();
    const std::int32_t xVelocity = 2;
    part.resultField(1, xVelocity);
    part.cellCentredField(xVelocity, 0, 1);
    part.resultPlane(xVelocity, 1 + data[2] % 4, 1);
    part.geometryField(12);
    return 0;
}
