#ifndef QARCORE_MODEL_SETUP_PROJECTRECORD_H
#define QARCORE_MODEL_SETUP_PROJECTRECORD_H

#include <cstddef>
#include <string>

#include "core/qarserial.h"
#include "core/RecordBuffer.h"

// The 296-byte exchange record of a project's own data, integers in the
// machine's byte order. Serials stand in exchange order, index first; the
// texts are fixed fields that need not be terminated on the way in.
class ProjectRecord : public RecordBuffer<296> {
public:
    enum Field : std::size_t {
        Serial = 0,           // 16 bytes
        Name = 16,            // 33 bytes, at most 32 characters
        NotesSerial = 52,     // 16 bytes; null without notes
        UserId = 68,          // writer's user id
        RootSerial = 72,      // 16 bytes
        Title = 88,           // 81 bytes, at most 80 characters
        Text1 = 169,          // 33 bytes
        Text2 = 202,          // 33 bytes
        Text3 = 235,          // 17 bytes
        Text4 = 252,          // 17 bytes
        Unused = 269,         // 19 bytes
        GridderFlag = 288,    // int32, non-zero sets it
        StateValue = 292,     // int32
    };
    static constexpr std::size_t titleLength = 80;

    // The serial at the offset, in stored order.
    qarserial getSerial(std::size_t offset) const;
    // Writes a serial kept in stored order at the offset.
    void setSerial(std::size_t offset, const qarserial& stored);
    // The field's text up to its first NUL, at most `limit` characters.
    std::string getText(std::size_t offset, std::size_t limit) const;
};

#endif
