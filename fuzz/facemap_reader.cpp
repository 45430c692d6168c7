// Feeds arbitrary bytes to the face-map readers: the first byte picks a
// part's face file ("TSXhi" to "TSZlo") or the export's "surfacetemperature";
// the face map is then walked as a writer walks it and saved again.
#include "fuzz/SolutionDirectoryScratch.h"

#include "solution/PSDFaceMap.h"

namespace {

const char* const kFaces[6] = {"TSXhi", "TSXlo", "TSYhi", "TSYlo", "TSZhi", "TSZlo"};

void walk(PSDFaceMap& map) {
    const std::size_t serials = map.serialCount();
    for (std::size_t i = 0; i < serials; ++i) {
        const qarserial* s = map.serialAt(static_cast<int>(i));
        map.recordCount(s);
        for (std::uint32_t k = 0; k < map.idCount(s); ++k)
            map.records(s, static_cast<std::int32_t>(map.idOf(s, static_cast<int>(k))));
    }
    map.minValue(7);
    map.maxValue(7);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SolutionDirectoryScratch scratch;
    if (size < 1) return 0;
    const int pick = data[0] % 7;
    PSDFaceMap map(&scratch.solution());
    if (pick < 6) {
        if (!scratch.write(std::string("msp_0/surface/") + kFaces[pick], data + 1, size - 1)) return 0;
        map.selectPart(0);
    } else {
        if (!scratch.write("ECS/surfacetemperature", data + 1, size - 1)) return 0;
        map.useEcs();
    }
    map.setKind(7);
    map.setFace(pick + 1);
    map.load(7, pick + 1);
    walk(map);
    map.save();
    return 0;
}
