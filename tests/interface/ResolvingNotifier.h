#ifndef QARCORE_TESTS_INTERFACE_RESOLVINGNOTIFIER_H
#define QARCORE_TESTS_INTERFACE_RESOLVINGNOTIFIER_H

#include "tests/support/NullAttributeNotifier.h"

#include <vector>

// A host that knows a few attributes by the ids 1, 2, ... in the order they
// were made known.
class ResolvingNotifier : public NullAttributeNotifier {
public:
    void know(PRJProperty* attribute) { known.push_back(attribute); }
    PRJProperty* findAttribute(unsigned, unsigned id) override {
        return id >= 1 && id <= known.size() ? known[id - 1] : nullptr;
    }
    unsigned getAttributeId(PRJProperty* attribute) override {
        for (std::size_t i = 0; i < known.size(); ++i)
            if (known[i] == attribute)
                return static_cast<unsigned>(i + 1);
        return 0;
    }

private:
    std::vector<PRJProperty*> known;
};

#endif
