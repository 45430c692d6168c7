// Feeds arbitrary blocks to the project's five numbered-operation
// dispatchers: the first two bytes pick the code, the rest is the block,
// handed over with its exact length so that any read past it shows.
#include "model/project/Project.h"

#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    static const std::int32_t firsts[] = {301, 401, 601, 701, 806};
    static const std::int32_t spans[] = {64, 12, 27, 40, 4};
    const unsigned which = data[0] % 5;
    const std::int32_t code = firsts[which] - 1 + data[1] % spans[which];
    std::vector<unsigned char> block(data + 2, data + size);
    Project project(0xFFFFFFFFu);
    unsigned char* record = block.empty() ? nullptr : block.data();
    switch (which) {
    case 0: project.doObjectOperation(code, record, block.size()); break;
    case 1: project.doAttributeOperation(code, record, block.size()); break;
    case 2: project.doProjectOperation(code, record, block.size()); break;
    case 3: project.doSetupOperation(code, record, block.size()); break;
    default: project.doKeypointOperation(code, record, block.size()); break;
    }
    return 0;
}
