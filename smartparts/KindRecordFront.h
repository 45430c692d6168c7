#ifndef QARCORE_SMARTPARTS_KINDRECORDFRONT_H
#define QARCORE_SMARTPARTS_KINDRECORDFRONT_H

#include <cstring>

#include "smartparts/GORecordPart.h"

// A part's own record from the front of the kind record the host hands
// over (which is never shorter than any part's record).
template <class Record>
Record kindRecordFront(const KindRecord& kind) {
    static_assert(Record::size <= KindRecord::size, "a kind record holds every part's record");
    Record record;
    std::memcpy(record.data(), kind.data(), Record::size);
    return record;
}

#endif
