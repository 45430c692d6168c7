/*
 * Carries face records between a PSDFaceMap and a binary file, one block per serial. read settles
 * from the leading word whether bytes need reversing, then takes block after block: the header,
 * the look-up of the serial's id in the map, and the records, which are added under that id or
 * skipped. write goes the other way, in the machine's own byte order. Layout sets the record size
 * on both sides and is not stored, so a file must be read with the layout it was written with.
 */
#include "solution/FaceMapFile.h"

#include "io/SysFile.h"
#include "solution/HistoryWords.h"
#include "solution/PSDFaceMap.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace facemapfile {

namespace {

unsigned wordsPerRecord(Layout layout) { return layout == Layout::Part ? 4u : 2u; }

std::int32_t asInt(std::uint32_t w) { return static_cast<std::int32_t>(w); }

// Copies the bits, not the number: the word 0x3F800000 becomes 1.0f, where a cast would give
// 1065353216.0f.
float asFloat(std::uint32_t w) {
    float f;
    std::memcpy(&f, &w, 4);
    return f;
}

std::uint32_t wordOf(float f) {
    std::uint32_t w;
    std::memcpy(&w, &f, 4);
    return w;
}

}  // namespace

void read(SysFile& file, PSDFaceMap& map, Layout layout) {
    std::uint32_t word = 0;
    // Read without reversal, since this word is what decides swap for the rest.
    if (!file.rewind() || !historywords::read(file, word, false)) return;
    const bool swap = historywords::differs(static_cast<std::int32_t>(word));
    const std::int64_t size = file.size();
    const std::int64_t recordBytes = 4 * static_cast<std::int64_t>(wordsPerRecord(layout));
    for (;;) {
        std::uint32_t s[4];
        std::uint32_t count = 0;
        bool whole = true;
        for (std::uint32_t& w : s)
            whole = whole && historywords::read(file, w, swap);
        // Also the normal way out of the loop: after the last block no further header can be read.
        if (!whole || !historywords::read(file, count, swap)) return;
        // The count comes from the file: never believe more records than
        // the rest of it can hold.
        const std::int64_t left = std::max<std::int64_t>(0, size - file.tell()) / recordBytes;
        // With 40 bytes left in the Part layout, a count of 5 gives 40 / 16 = 2 records; the 8
        // bytes over are ignored.
        const std::int64_t there = std::min<std::int64_t>(count, left);
        auto serial = std::make_unique<qarserial>(s[0], s[1], s[2], s[3]);
        // Looked up before select takes the serial over. Index 0 is the serial's first id, so
        // records that write gathered from several ids come back under that one.
        const std::uint32_t id = map.idOf(serial.get(), 0);
        if (id == PSDFaceMap::kUnknownId) {
            if (there < count) return;
            // Moves to the next serial's header; without this the skipped records would be taken
            // for one.
            if (!file.seek(file.tell() + static_cast<long>(there * recordBytes))) return;
            continue;
        }
        const auto signedId = static_cast<std::int32_t>(id);
        map.select(std::move(serial), signedId);
        map.setExpectedCount(signedId, static_cast<std::int32_t>(there));
        for (std::int64_t r = 0; r < there; ++r) {
            std::uint32_t w[4] = {0, 0, 0, 0};
            for (unsigned i = 0; i < wordsPerRecord(layout); ++i) {
                if (!historywords::read(file, w[i], swap)) return;
            }
            if (layout == Layout::Part)
                map.addRecord(signedId, asInt(w[0]), asInt(w[1]), asInt(w[2]), asFloat(w[3]));
            else
                map.addEcsRecord(signedId, asInt(w[0]), asFloat(w[1]));
        }
        if (there < count) return;
    }
}

bool write(SysFile& file, PSDFaceMap& map, Layout layout) {
    bool ok = historywords::write(file, static_cast<std::uint32_t>(historywords::ownWord()), false);
    const std::size_t serials = map.serialCount();
    for (std::size_t i = 0; i < serials && ok; ++i) {
        const qarserial* serial = map.serialAt(static_cast<int>(i));
        if (!serial) continue;
        // The record lists written for the serial, gathered first so that
        // the count always tells the reader what follows.
        std::vector<const std::vector<PSDFaceRecord>*> lists;
        std::uint32_t count = 0;
        const std::uint32_t ids = map.idCount(serial);
        for (std::uint32_t k = 0; k < ids; ++k) {
            const std::uint32_t id = map.idOf(serial, static_cast<int>(k));
            if (id == PSDFaceMap::kUnknownId) continue;
            // These pointers refer to the map's own lists, so the map must not change until the
            // loops below have written them.
            if (const std::vector<PSDFaceRecord>* list = map.records(serial, static_cast<std::int32_t>(id))) {
                lists.push_back(list);
                count += static_cast<std::uint32_t>(list->size());
            }
        }
        // Written even when count is 0, so a serial without records still gets its header.
        for (std::uint32_t w : {serial->index(), serial->seconds(), serial->userId(), serial->machineId(), count})
            ok = ok && historywords::write(file, w, false);
        for (const std::vector<PSDFaceRecord>* list : lists) {
            for (const PSDFaceRecord& r : *list) {
                if (layout == Layout::Part) {
                    for (std::uint32_t w : {static_cast<std::uint32_t>(r.first), static_cast<std::uint32_t>(r.second),
                                            static_cast<std::uint32_t>(r.third), wordOf(r.value)})
                        ok = ok && historywords::write(file, w, false);
                } else {
                    ok = ok && historywords::write(file, static_cast<std::uint32_t>(r.first), false) &&
                         historywords::write(file, wordOf(r.value), false);
                }
            }
        }
    }
    return ok;
}

}  // namespace facemapfile
