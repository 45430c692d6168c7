#include "DemoStep.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "model/project/Project.h"

// The host drives a project by numbered operations: a code and a block.
static DemoStep setupAccess(153, "The host edits a project by numbered operations", [] {
    Project project(0xFFFFFFFFu);

    // Model data by code 603: turn on the storing of heat fluxes.
    PRJModelData::Record data;
    project.getModelData(data);
    data.setInt32(PRJModelData::StoreHeatFlux, 1);
    std::vector<unsigned char> block(data.data(), data.data() + PRJModelData::Record::size);
    const std::int32_t stored = project.doProjectOperation(603, block.data(), block.size());
    PRJModelData::Record back;
    project.getModelData(back);
    std::printf("  603 model data: result %d, heat flux stored: %d\n", stored,
                back.getInt32(PRJModelData::StoreHeatFlux));

    // A time patch by code 716: its record sits at byte 56 and gets its new
    // serial written back there.
    std::vector<unsigned char> patch(56 + PRJTimePatch::recordSize, 0);
    const float end = 10.0f;
    const std::int32_t cells = 20;
    std::memcpy(patch.data() + 56 + PRJTimePatch::EndTime, &end, 4);
    std::memcpy(patch.data() + 56 + PRJTimePatch::NumCells, &cells, 4);
    std::memcpy(patch.data() + 56 + 16, "Warm-up", 8);
    const std::int32_t added = project.doSetupOperation(716, patch.data(), patch.size());
    std::uint32_t serial[4];
    std::memcpy(serial, patch.data() + 56, 16);
    std::printf("  716 time patch: result %d, serial written back %08X%08X%08X%08X\n", added, serial[3], serial[2],
                serial[1], serial[0]);

    // De-activated key points by codes 806 and 807: direction, count, positions.
    std::vector<unsigned char> keys(8 + 2 * 4, 0);
    const std::int32_t head[2] = {1, 2};
    const float positions[2] = {0.25f, 0.5f};
    std::memcpy(keys.data(), head, 8);
    std::memcpy(keys.data() + 8, positions, 8);
    project.doKeypointOperation(806, keys.data(), keys.size());
    std::printf("  806 added: %zu x key points\n", project.getPRJDeactiveKeypoints()->count(1));
    const std::int32_t one[2] = {1, 1};
    std::memcpy(keys.data(), one, 8);
    project.doKeypointOperation(807, keys.data(), 12);
    std::printf("  807 removed 0.25: %zu left, the first at %.2f\n", project.getPRJDeactiveKeypoints()->count(1),
                project.getPRJDeactiveKeypoints()->element(1, 0));

    // A block too short for its code is refused, nothing read past it.
    const std::int32_t refused = project.doProjectOperation(603, block.data(), 10);
    std::printf("  603 with 10 bytes: result %d, status %d\n", refused, project.getStatusCode());
    return 0;
});
