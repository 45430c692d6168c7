// Feeds arbitrary bytes to the export's value-file reader: once to learn
// the stored count, then, for a count that fits, with that count; the
// values are then copied to the start file as a promotion does.
#include "fuzz/SolutionDirectoryScratch.h"

#include "solution/PDECS.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SolutionDirectoryScratch scratch;
    if (!scratch.write("ECS/endtemperature", data, size)) return 0;
    PDECS* ecs = scratch.solution().ecs();
    if (!ecs) return 0;
    std::int32_t count = 0;
    std::vector<float> none;
    ecs->readTemperatures(count, none.data(), 1);
    // A count beyond what the file can hold is no count to allocate for.
    if (count <= 0 || static_cast<std::size_t>(count) > size / 4) return 0;
    std::vector<float> values(static_cast<std::size_t>(count));
    std::int32_t again = count;
    if (ecs->readTemperatures(again, values.data(), 1)) ecs->writeTemperatures(count, values.data(), 0);
    PDECS::copyValues(ecs->endTemperature()->file(), ecs->startConductivity()->file(), count);
    return 0;
}
