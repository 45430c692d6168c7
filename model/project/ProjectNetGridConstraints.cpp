// Default grid constraints of a PCB power-map net: one in the board's
// plane sized from the net's cells, one through its thickness sized from
// its thinnest layer. A direction that has a constraint keeps it.
#include <cstring>
#include <memory>
#include <string>

#include "model/assemblies/PRJZRNet.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/entity/ProductFeature.h"
#include "model/project/Project.h"
#include "model/setup/RecordInitialisers.h"
#include "pcbpowermap/Net.h"

namespace {

constexpr std::int32_t gridConstraintCode = 11;
constexpr std::size_t nameOffset = 16;
constexpr std::size_t minimumSizeOffset = 64;
constexpr std::size_t minimumSizeSwitchOffset = 152;

using ConstraintRecord = PRJGridConstraintP::Record;

// The name cut to the record's 32 characters, NUL-terminated.
void writeName(ConstraintRecord& record, const std::string& name) {
    char field[ReferenceIdentity::nameSize] = {};
    std::strncpy(field, name.c_str(), ReferenceIdentity::nameSize - 1);
    std::memcpy(record.data() + nameOffset, field, sizeof field);
}

}  // namespace

PRJProperty* Project::addNetGridConstraint(ConstraintRecord& record) {
    // A constraint of the same name and values is reused: records without
    // a serial would otherwise add a new pair on every call.
    PRJGridConstraintP candidate(record);
    if (PRJProperty* same = firstIdentical(candidate, gridConstraintCode, true)) return same;
    PRJProperty* made = nullptr;
    addAttributeFromRecord(gridConstraintCode, record.data(), &made, qarserial(0, 0, 0, 0));
    return made;
}

void Project::createNetGridConstraints(PRJZRNet* object) {
    if (!object || !object->getNet()) return;
    recordinit::Record<recordinit::size::gridConstraint> defaults;
    initGridConstraintRecord(defaults, "", nullptr);
    ConstraintRecord inPlane;
    std::memcpy(inPlane.data(), defaults.data(), ConstraintRecord::size);
    inPlane.setUInt32(minimumSizeSwitchOffset, 1);
    ConstraintRecord through = inPlane;
    inPlane.setFloat(minimumSizeOffset, object->getNet()->getHalfMinCellSize());
    through.setFloat(minimumSizeOffset, 0.5f * object->getNet()->getMinZSize());
    writeName(inPlane, object->getNet()->getName() + "_xy");
    writeName(through, object->getNet()->getName() + "_z");

    const auto mask = static_cast<int>(getProductFeatureMasks().analysis);
    const bool free[3] = {object->getGridConstraint(1, mask) == nullptr, object->getGridConstraint(2, mask) == nullptr,
                          object->getGridConstraint(3, mask) == nullptr};
    PRJProperty* a = addNetGridConstraint(inPlane);
    PRJProperty* b = addNetGridConstraint(through);
    if (free[0] && a) attachAttribute(object, a, gridConstraintCode, 0, 1);
    if (free[1] && a) attachAttribute(object, a, gridConstraintCode, 0, 2);
    if (free[2] && b) attachAttribute(object, b, gridConstraintCode, 0, 3);
}
