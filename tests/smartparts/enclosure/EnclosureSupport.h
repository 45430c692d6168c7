/*
 * Shortens the enclosure tests: the helpers fill records, then turn what a part or wall gives back
 * into plain vectors and values that compare in one expectation. A record from sized() starts from
 * the defaults and can be refined with setWall() before a part is built from it. No helper keeps
 * state between calls.
 */
#ifndef QARCORE_TESTS_SMARTPARTS_ENCLOSURE_ENCLOSURESUPPORT_H
#define QARCORE_TESTS_SMARTPARTS_ENCLOSURE_ENCLOSURESUPPORT_H

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "model/objects/PRJHole.h"
#include "model/objects/PRJHoleRecord.h"
#include "smartparts/GOEnclosure.h"

namespace enclosuretest {

using R = GOEnclosureRecord;

// Level 0 makes the wall thick, 1 thin, and 2 leaves level and thickness to the enclosure. The
// wall's name, serial and reserved word stay as they were.
inline void setWall(R& r, int index, std::uint32_t present, std::uint32_t level, double thickness) {
    r.setUInt32(R::wallAt(index) + R::WallPresent, present);
    r.setUInt32(R::wallAt(index) + R::WallLevel, level);
    r.setDouble(R::wallAt(index) + R::WallThickness, thickness);
}

inline R sized(std::uint32_t definition, double x, double y, double z, std::uint32_t level = 1, double t = 0.1) {
    R r = R::defaults();
    r.setUInt32(R::SizeDefinition, definition);
    r.setDouble(R::SizeX, x);
    r.setDouble(R::SizeY, y);
    r.setDouble(R::SizeZ, z);
    r.setUInt32(R::ModelingLevel, level);
    r.setDouble(R::Thickness, t);
    return r;
}

inline std::vector<PRJTransfObj*> childrenOf(GOEnclosure& part) {
    std::vector<PRJTransfObj*> out;
    for (auto it = part.beginChildren(); it != part.endChildren(); ++it) out.push_back(*it);
    return out;
}

inline std::vector<std::string> namesOf(const std::vector<PRJTransfObj*>& objects) {
    std::vector<std::string> names;
    for (const PRJTransfObj* o : objects) names.emplace_back(o->getName());
    return names;
}

// A small hole through the middle of a wall.
inline PRJHole* addHole(GOBlockWithHoles& wall, const char* name) {
    PRJHoleRecord record;
    record.setDouble(PRJHoleRecord::OffsetU, 0.4);
    record.setDouble(PRJHoleRecord::OffsetV, 0.4);
    record.setDouble(PRJHoleRecord::Length, 0.2);
    record.setDouble(PRJHoleRecord::Width, 0.2);
    record.setInt32(PRJHoleRecord::ModelLevel, 2);
    record.setInt32(PRJHoleRecord::FacePosition, 1);
    // strncpy pads a shorter name with zeros but adds no end to one of 32 characters or more, so
    // names passed here stay below that.
    std::strncpy(reinterpret_cast<char*>(record.data() + 16), name, 32);
    return wall.addHole(record, nullptr, nullptr);
}

inline qarserial exchangeSerialOf(const PRJEntity& entity) {
    qarserial s;
    entity.getSerial(s);
    return s;
}

inline std::vector<std::uint32_t> problemsOf(GOEnclosure& part, std::size_t room = 16) {
    std::vector<std::uint32_t> list(room, 0);
    const int n = part.checkData(list);
    // checkData returns the full count even when the list is too short, and entry 0 holds no
    // problem number: three problems in a room of 16 are list[1] to list[3]. A room of 0 would
    // make room - 1 wrap.
    const std::size_t shown = std::min<std::size_t>(static_cast<std::size_t>(n), room - 1);
    return std::vector<std::uint32_t>(list.begin() + 1, list.begin() + 1 + static_cast<std::ptrdiff_t>(shown));
}

} // namespace enclosuretest

#endif
