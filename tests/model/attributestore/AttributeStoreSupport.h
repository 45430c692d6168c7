#ifndef QARCORE_TESTS_MODEL_ATTRIBUTESTORE_ATTRIBUTESTORESUPPORT_H
#define QARCORE_TESTS_MODEL_ATTRIBUTESTORE_ATTRIBUTESTORESUPPORT_H

#include <cstdint>
#include <cstring>

#include "model/attributes/PRJProperty.h"
#include "model/project/Project.h"

// An attribute block of the kind with the name and one 32-bit float (or
// word) written into the record at the offset.
inline Project::AttributeBlock makeBlock(std::int32_t kind, const char* name, std::size_t offset = 0,
                                         float value = 0.0f) {
    Project::AttributeBlock block;
    block.setInt32(0, kind);
    block.setText(Project::attributeBlockRecord + PRJProperty::nameOffset, 33, name);
    if (offset) block.setFloat(Project::attributeBlockRecord + offset, value);
    return block;
}

// The record's serial words (index first) as the exchange form the
// look-ups take.
inline qarserial blockSerial(const Project::AttributeBlock& block) {
    const std::size_t r = Project::attributeBlockRecord;
    return qarserial(block.getUInt32(r), block.getUInt32(r + 4), block.getUInt32(r + 8), block.getUInt32(r + 12))
        .reversed();
}

inline ReferenceIdentity identityOf(const PRJProperty& attribute) {
    ReferenceIdentity id;
    attribute.getIdentity(id);
    return id;
}

constexpr std::size_t fluidDensity = 120;
constexpr std::size_t occupancyLevel = 60;

#endif
