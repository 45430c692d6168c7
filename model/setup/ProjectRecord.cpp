/*
 * Reads and writes serials and fixed-width texts at byte offsets in the project record; getSerial
 * and setSerial use the same word order, so a serial survives the round trip.
 */
#include "model/setup/ProjectRecord.h"

qarserial ProjectRecord::getSerial(std::size_t offset) const {
    return qarserial(getUInt32(offset), getUInt32(offset + 4), getUInt32(offset + 8), getUInt32(offset + 12));
}

void ProjectRecord::setSerial(std::size_t offset, const qarserial& stored) {
    setUInt32(offset, stored.index());
    setUInt32(offset + 4, stored.seconds());
    setUInt32(offset + 8, stored.userId());
    setUInt32(offset + 12, stored.machineId());
}

std::string ProjectRecord::getText(std::size_t offset, std::size_t limit) const {
    if (offset >= size) return std::string();
    // Cuts the limit to the bytes left: offset 280 with limit 80 scans at most 16.
    const std::size_t room = size - offset;
    if (limit > room) limit = room;
    const unsigned char* text = data() + offset;
    std::size_t n = 0;
    while (n < limit && text[n] != '\0') ++n;
    return std::string(reinterpret_cast<const char*>(text), n);
}
