// Cost of a data-centre room: n racks, each with a supply and an extract
// opening, and n perforated floor tiles. Expanding every part, asking every
// box and moving every rack between two aisles each cost one pass over the
// parts: the time should grow linearly with n.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/project/PRJGroup.h"
#include "smartparts/GOExtractRectangle.h"
#include "smartparts/GOPerforatedPlate.h"
#include "smartparts/GORack.h"
#include "smartparts/GOSupplyRectangle.h"

namespace {

// Owns its racks and tiles, so the parts live exactly as long as the room does. The openings are
// reached only through their racks.
struct Room {
    std::vector<std::unique_ptr<GORack>> racks;
    std::vector<std::unique_ptr<GOPerforatedPlate>> tiles;
};

Room makeRoom(int count) {
    Room room;
    RackRecord rack;
    rack.setUInt32(88, 1);
    SupplyRectangleRecord supply;
    supply.setUInt32(56, 3);
    supply.setFloat(72, 0.6f);
    supply.setFloat(76, 2.0f);
    ExtractRectangleRecord extract;
    extract.setUInt32(56, 3);
    extract.setFloat(72, 0.6f);
    extract.setFloat(76, 2.0f);
    extract.setFloat(68, 1.0f);
    PerforatedPlateRecord tile;
    tile.setFloat(GOPerforatedPlate::SizeX, 0.6f);
    tile.setFloat(GOPerforatedPlate::SizeY, 0.6f);
    tile.setUInt32(GOPerforatedPlate::HoleType, GOPerforatedPlate::Round);
    tile.setFloat(GOPerforatedPlate::HoleSize, 0.01f);
    tile.setUInt32(GOPerforatedPlate::Coverage, 1);
    tile.setFloat(GOPerforatedPlate::PitchX, 0.012f);
    tile.setFloat(GOPerforatedPlate::PitchY, 0.012f);
    tile.setUInt32(GOPerforatedPlate::ResistanceModel, 2);
    for (int i = 0; i < count; ++i) {
        auto part = std::make_unique<GORack>(rack);
        part->addMember(new GOSupplyRectangle(supply));
        part->addMember(new GOExtractRectangle(extract));
        // Called once both openings are in, so that the rack is validated with its members.
        part->validate();
        part->translate(0.6 * i, 0.0, 0.0);
        room.racks.push_back(std::move(part));
        room.tiles.push_back(std::make_unique<GOPerforatedPlate>(tile));
    }
    return room;
}

void BM_RoomExpansion(benchmark::State& state) {
    Room room = makeRoom(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (auto& rack : room.racks) {
            // Resets the state left by the previous pass, so that each pass asks for the expansion
            // from the same starting point.
            rack->setExpanded(0);
            benchmark::DoNotOptimize(rack->expand());
        }
        for (auto& tile : room.tiles) {
            tile->setExpanded(0);
            benchmark::DoNotOptimize(tile->expand());
        }
    }
    state.SetComplexityN(state.range(0));
}
// Runs with 100, 1,000 and 10,000 racks and as many tiles; the linear fit is made over these three
// sizes.
BENCHMARK(BM_RoomExpansion)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

void BM_RoomBoxes(benchmark::State& state) {
    Room room = makeRoom(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The sum has no meaning as a length: racks are asked for a global box and tiles for a
        // local one. It only keeps the results in use.
        double extent = 0.0;
        for (auto& rack : room.racks) extent += rack->getAngledGlobalBox().xmax;
        for (auto& tile : room.tiles) extent += tile->getLocalBox().xmax;
        benchmark::DoNotOptimize(extent);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RoomBoxes)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

void BM_RoomAisleEdits(benchmark::State& state) {
    Room room = makeRoom(static_cast<int>(state.range(0)));
    ReferenceIdentity first;
    ReferenceIdentity second;
    PRJColdAisle a(first, 1);
    PRJColdAisle b(second, 2);
    // Switches after each pass: the first puts the parts in a, the second moves them to b, the
    // third back to a. Without the switch, later passes would set the aisle a part already has.
    bool toFirst = true;
    for (auto _ : state) {
        for (auto& rack : room.racks) rack->setColdAisle(toFirst ? &a : &b);
        for (auto& tile : room.tiles) tile->setColdAisle(toFirst ? &a : &b);
        toFirst = !toFirst;
    }
    // The aisles are declared after the room and so are destroyed before it. The parts are
    // detached here, while both aisles still exist, so that none refers to a destroyed aisle when
    // the room is taken down. This must stay after the timed loop and before the function returns.
    for (auto& rack : room.racks) rack->clearColdAisle();
    for (auto& tile : room.tiles) tile->clearColdAisle();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RoomAisleEdits)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);

} // namespace
