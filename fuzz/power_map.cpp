// Feeds arbitrary bytes to the power-map reader as a file's contents, and
// runs what a load does after reading on every net it accepts. The only
// refusal allowed is the reader's own exception.
#include "pcbpowermap/Net.h"
#include "pcbpowermap/NetReader.h"
#include "pcbpowermap/ZRPMReadException.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        zr::net_reader reader("fuzz.csv");
        const auto n = reader.read(reinterpret_cast<const char*>(data), size);
        n->measureLayers();
        n->computeViaBoxes();
        n->buildSideWalls();
        for (const auto& v : n->getVias())
            v->getShape().build(*v);
        n->getLayer(0);
        n->getTotalThickness();
    } catch (const zr::ZRPMReadException&) {
    }
    return 0;
}
