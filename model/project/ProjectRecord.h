#ifndef QARCORE_MODEL_PROJECT_PROJECTRECORD_H
#define QARCORE_MODEL_PROJECT_PROJECTRECORD_H

#include <cstddef>

#include "model/setup/RecordBuffer.h"

// The 296-byte exchange record of a project's own data, integers in the
// machine's byte order.
class ProjectRecord : public RecordBuffer<296> {
public:
    enum Field : std::size_t {
        Serial = 0,           // 16 bytes, exchange order
        Name = 16,            // 33 bytes, at most 32 characters
        NotesSerial = 52,     // 16 bytes, exchange order; null without notes
        UserId = 68,          // writer's user id
        RootSerial = 72,      // 16 bytes, exchange order
        Title = 88,           // 81 bytes, at most 80 characters
        Text1 = 169,          // 33 bytes
        Text2 = 202,          // 33 bytes
        Text3 = 235,          // 17 bytes
        Text4 = 252,          // 36 bytes, of which 17 are used
        GridderFlag = 288,    // int32, non-zero sets it
        StateValue = 292,     // int32
    };
};

#endif
