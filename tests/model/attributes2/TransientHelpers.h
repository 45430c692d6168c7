#ifndef QARCORE_TESTS_MODEL_ATTRIBUTES2_TRANSIENTHELPERS_H
#define QARCORE_TESTS_MODEL_ATTRIBUTES2_TRANSIENTHELPERS_H

#include <cstring>

#include "model/attributes/PRJTransientP.h"
#include "model/entity/PRJEntity.h"

// The holders' uses of an entity right now.
inline int uses(PRJEntity& entity) {
    entity.addRef();
    return entity.release();
}

// A transient attribute with a serial of its own and the name.
inline PRJTransientP makeTransient(const char* name) {
    PRJTransientP::Record record;
    record.setText(16, 33, name);
    return PRJTransientP(record);
}

// The serial words at the offset are all zero.
template <class Record>
bool nullSerialAt(const Record& record, std::size_t offset) {
    for (std::size_t i = 0; i < 4; ++i)
        if (record.getUInt32(offset + 4 * i) != 0) return false;
    return true;
}

#endif
