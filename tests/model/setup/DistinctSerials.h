#ifndef QARCORE_TESTS_MODEL_SETUP_DISTINCTSERIALS_H
#define QARCORE_TESTS_MODEL_SETUP_DISTINCTSERIALS_H

#include "core/qarserial.h"

// While it lives, new serials carry a machine id, a user id and seconds
// that are all distinct and nonzero, so that no serial reads the same in
// stored and in exchange order: a serial handed over in the wrong order
// then finds nothing. The process identity comes back at the end.
class DistinctSerials {
public:
    DistinctSerials() { qarcore::testing::setSerialIdentity(0x0A0B0C0Du, 0x01020304u, 0x11223344u); }
    ~DistinctSerials() {
        qarcore::testing::setSerialIdentity(process_.machineId(), process_.userId(), process_.seconds());
    }
    DistinctSerials(const DistinctSerials&) = delete;
    DistinctSerials& operator=(const DistinctSerials&) = delete;

private:
    // The process identity, index 0.
    const qarserial process_;
};

#endif
