#ifndef QARCORE_TESTS_MODEL_OBJECTS_ATTRIBUTES_H
#define QARCORE_TESTS_MODEL_OBJECTS_ATTRIBUTES_H

#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJProperty.h"

#include <cstring>
#include <vector>

// An attribute of any type code, for attaching to objects.
class TypedAttribute : public PRJProperty {
public:
    explicit TypedAttribute(std::uint32_t code) : code(code) {}
    std::uint32_t getType() const override { return code; }
    PRJProperty* clone() const override { return new TypedAttribute(*this); }
    std::uint32_t code;
};

// A grid constraint of the given analysis status whose two sides inflate by
// fixed sizes (low, high).
inline void makeConstraint(PRJGridConstraintP& c, int status, float low = 0.0f, float high = 0.0f)
{
    std::vector<unsigned char> r(PRJGridConstraintP::recordSize, 0);
    auto put = [&](std::size_t off, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            r[off + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    auto putFloat = [&](std::size_t off, float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        put(off, bits);
    };
    put(56, static_cast<std::uint32_t>(status));
    put(PRJGridConstraintP::lowSideBlock, 1);
    putFloat(PRJGridConstraintP::lowSideBlock + PRJGridConstraintP::inflationSize, low);
    put(PRJGridConstraintP::highSideBlock, 1);
    putFloat(PRJGridConstraintP::highSideBlock + PRJGridConstraintP::inflationSize, high);
    c.setFromRecord(r.data(), r.size());
}

#endif
