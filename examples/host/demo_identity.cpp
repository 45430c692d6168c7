/*
 * Drives a project through identities instead of object pointers. A cuboid is created from a raw
 * record under the root assembly, and a thermal attribute is attached to it and detached again by
 * identity. Curve points of a resistance are inserted and replaced the same way, and a free name
 * is requested for a grid constraint. Attributes have to be in the project's lists before their
 * identities are used, which the helper template sees to.
 */
#include "DemoStep.h"

#include <cstdio>
#include <memory>

#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/Project.h"

namespace {

using R = PRJTransfObjRecord;

// Writes the name through an identity whose serial is left at its default, then the few fields
// that differ from a fresh record. snprintf cuts names that do not fit the identity's buffer.
PRJTransfObjRecord cuboidRecord(const char* name) {
    PRJTransfObjRecord r;
    ReferenceIdentity identity;
    std::snprintf(identity.name, sizeof identity.name, "%s", name);
    identitybytes::write(r.data(), identity);
    r.setInt32(R::ObjectType, 1);
    r.setInt32(R::CollapseDirection, 3);
    // A step of 32 bytes is four doubles, so the ones land on entries 0, 4 and 8: the diagonal of
    // a 3 by 3 matrix, which means no rotation.
    for (std::size_t i = 0; i < 3; ++i) r.setDouble(R::Matrix + 32 * i, 1.0);
    r.setDouble(R::Scale, 1.0);
    return r;
}

// The record type comes from the attribute class, so one template serves every class with a Record
// of its own. The index becomes the first number of the serial and must differ between attributes,
// as 501 and 502 do below, or lookups by identity could not tell them apart.
template <class A>
A* addAttribute(Project& project, const char* name, std::uint32_t index) {
    typename A::Record record;
    ReferenceIdentity identity;
    identity.serial = qarserial(index, 1, 1, 1);
    std::snprintf(identity.name, sizeof identity.name, "%s", name);
    identitybytes::write(record.data(), identity);
    auto made = std::make_unique<A>(record);
    // Taken before the move, after which made is null. The list owns the attribute; callers only
    // borrow the returned pointer.
    A* raw = made.get();
    project.getAttributeLists()->add(std::move(made));
    return raw;
}

void printCurve(Project& project, const ReferenceIdentity& id) {
    std::printf("  resistance curve:");
    for (std::int32_t i = 0; i < project.getResistanceCurvePointCount(id); ++i) {
        float x = 0.0f, y = 0.0f;
        project.getResistanceCurvePoint(id, i, x, y);
        std::printf(" (%g, %g)", x, y);
    }
    std::printf("\n");
}

} // namespace

static DemoStep identityStep(420, "Attributes by identity, curve points and a grid-constraint name", [] {
    Project project(PRJGeometricModel::standardModel);
    ReferenceIdentity rootIdentity;
    project.getPRJGeometricModel()->getRootAssembly()->getIdentity(rootIdentity);
    PRJTransfObjRecord record = cuboidRecord("Block");
    PRJTransfObj* block = nullptr;
    // The new object comes back through block, which stays null if nothing was built; that is what
    // the check below relies on.
    project.createObjectFromRecord(block, qarserial(0, 0, 0, 0), rootIdentity.serial, record, nullptr);
    if (!block) {
        std::printf("  the cuboid was not built (status %d)\n", project.getStatusCode());
        return 1;
    }
    ReferenceIdentity blockIdentity;
    block->getIdentity(blockIdentity);

    PRJThermalP* thermal = addAttribute<PRJThermalP>(project, "Dissipating", 501);
    ReferenceIdentity thermalIdentity;
    thermal->getIdentity(thermalIdentity);
    std::printf("  attach \"%s\" to \"%s\": %d\n", thermal->getName(), block->getName(),
                project.attachAttributeByIdentity(blockIdentity, thermalIdentity, 5, 0, 0));
    std::printf("  thermal of face 1: %s\n", block->getAttribute(5, 1) ? block->getAttribute(5, 1)->getName() : "none");
    // Detaching repeats the 5, 0, 0 of the attach call. Reading face 1 before and after shows the
    // effect on a single face.
    std::printf("  detach: %d\n", project.detachAttribute(blockIdentity, 5, 0, 0));
    std::printf("  thermal of face 1: %s\n", block->getAttribute(5, 1) ? block->getAttribute(5, 1)->getName() : "none");

    PRJResistanceP* grille = addAttribute<PRJResistanceP>(project, "Grille", 502);
    ReferenceIdentity grilleIdentity;
    grille->getIdentity(grilleIdentity);
    for (float x : {1.0f, 2.0f, 3.0f}) project.insertResistanceCurvePoint(grilleIdentity, x, x);
    printCurve(project, grilleIdentity);
    // 2 is the x of a point inserted above, now given with y = 7, so the two printed curves can be
    // compared at that point.
    project.replaceResistanceCurvePoint(grilleIdentity, 2.0f, 7.0f);
    printCurve(project, grilleIdentity);

    // The names leave a gap at Fin_b, so the suggestion printed below shows whether a gap is
    // filled or the series goes on after the last name.
    for (const char* name : {"Fin_a", "Fin_c"}) {
        auto made = std::make_unique<PRJGridConstraintP>();
        made->setName(name);
        project.getAttributeLists()->add(std::move(made));
    }
    std::printf("  with Fin_a and Fin_c taken, the name for \"Fin\": %s\n",
                project.suggestGridConstraintName("Fin").c_str());
    return 0;
});
