/*
 * The step builds a project tree from binary geometry records, edits it through the project's
 * calls and prints the tree between edits. record() fills a record with identity, type, size and
 * position, and serialOf() reads the serial back out, which is how later calls name an object. A
 * cuboid gains and loses a hole, moves between containers, and has two state words written and
 * read back. Containers come first, because the objects made later name them as parents.
 */
#include "DemoStep.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"
#include "model/project/KindRecordBlock.h"
#include "model/project/ObjectTreeWalk.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "smartparts/GOGenericObject.h"

namespace {

using R = PRJTransfObjRecord;

// A geometry record of the type: an object of the size at the position.
PRJTransfObjRecord record(int type, const char* name, double x, double size) {
    PRJTransfObjRecord r;
    ReferenceIdentity identity;
    std::snprintf(identity.name, sizeof identity.name, "%s", name);
    // The identity lives inside the record, so later steps can take serials and names from the
    // record alone.
    identitybytes::write(r.data(), identity);
    r.setInt32(R::ObjectType, type);
    r.setInt32(R::CollapseDirection, 3);
    // A step of 32 bytes is one row of three doubles plus one more double, so offsets 0, 32 and 64
    // hit the diagonal of a 3 x 3 matrix. The size is written there as the scale of the three
    // axes.
    for (std::size_t i = 0; i < 3; ++i) r.setDouble(R::Matrix + 32 * i, size);
    r.setDouble(R::Scale, 1.0);
    r.setDouble(R::Translation, x);
    return r;
}

void printTree(PRJTransfObj* object, int depth) {
    std::printf("  %*s%d. %s (type %d)\n", 2 * depth, "", object->getPositionInParent(), object->getName(),
                object->getObjectType());
    // Objects that are not composites end the recursion. A GOGenericObject is walked through
    // getMembers() instead of getChildren(), so its parts are listed as members.
    if (auto* composite = dynamic_cast<PRJComposite*>(object)) {
        std::vector<PRJTransfObj*> below;
        if (dynamic_cast<GOGenericObject*>(object))
            static_cast<GOGenericObject*>(object)->getMembers(below);
        else
            composite->getChildren(below);
        for (PRJTransfObj* child : below) printTree(child, depth + 1);
    }
}

qarserial serialOf(const PRJTransfObjRecord& r) { return identitybytes::read(r.data()).serial; }

} // namespace

static DemoStep objectTree(410, "The object tree from exchange records: a hole turns a cuboid into a block", [] {
    Project project(PRJGeometricModel::standardModel);
    PRJAssembly* root = project.getPRJGeometricModel()->getRootAssembly();
    ReferenceIdentity rootIdentity;
    root->getIdentity(rootIdentity);

    PRJTransfObjRecord shelf = record(5, "Shelf", 0.0, 1.0);
    PRJTransfObjRecord rack = record(5, "Rack", 0.0, 1.0);
    project.addContainerFromRecord(rootIdentity, shelf);
    project.addContainerFromRecord(rootIdentity, rack);

    PRJTransfObjRecord cuboid = record(1, "Chassis", 0.0, 2.0);
    PRJTransfObj* made = nullptr;
    // made is an output argument, which is why it starts as null and is tested before use.
    // serialOf(shelf) names the container that receives the cuboid.
    project.createObjectFromRecord(made, qarserial(0, 0, 0, 0), serialOf(shelf), cuboid, nullptr);
    std::printf("  solid cuboid made: type %d\n", made ? made->getObjectType() : 0);

    KindRecordBlock holeKind;
    // The kind block carries the dimensions that the geometry record has no place for in this
    // demo. Its type code 50 matches the type given to the hole's record below.
    holeKind.setTypeCode(50);
    holeKind.record().setDouble(56, 0.5);  // length
    holeKind.record().setDouble(64, 0.5);  // width
    PRJTransfObjRecord hole = record(50, "Vent", 0.0, 1.0);
    const std::int32_t built =
        project.createObjectFromRecord(made, qarserial(0, 0, 0, 0), serialOf(cuboid), hole, &holeKind);
    // The chassis is looked up by serial again, since made was passed to the second call and the
    // parent's type is expected to change. A null result prints as type 0.
    auto* holder = dynamic_cast<PRJTransfObj*>(project.findBySerial(serialOf(cuboid)));
    std::printf("  hole made: %d, status %d, its parent is now type %d\n", built, project.getStatusCode(),
                holder ? holder->getObjectType() : 0);
    printTree(root, 0);

    project.deleteObject(serialOf(hole));
    holder = dynamic_cast<PRJTransfObj*>(project.findBySerial(serialOf(cuboid)));
    std::printf("  hole deleted: the chassis is type %d again\n", holder ? holder->getObjectType() : 0);

    // These copies of the identities outlast the moves; chassis also names the object in the
    // record calls at the end.
    ReferenceIdentity chassis = identitybytes::read(cuboid.data());
    ReferenceIdentity into = identitybytes::read(rack.data());
    std::printf("  moved to the rack: %s\n", project.moveObject(chassis, into, 1) ? "yes" : "no");
    printTree(root, 0);

    // Positions are what the container reckons now: the shelf moves up when
    // the one before it goes.
    PRJTransfObjRecord spare = record(5, "Spare", 0.0, 1.0);
    project.addContainerFromRecord(rootIdentity, spare);
    project.moveObject(identitybytes::read(spare.data()), rootIdentity, 1);
    auto* shelfObject = dynamic_cast<PRJTransfObj*>(project.findBySerial(serialOf(shelf)));
    const int before = shelfObject ? shelfObject->getPositionInParent() : 0;
    project.deleteObject(serialOf(spare));
    std::printf("  the shelf was at %d with a spare before it, and is at %d once the spare is deleted\n", before,
                shelfObject ? shelfObject->getPositionInParent() : 0);

    // State word A and the rotation word go to the object with the record.
    PRJTransfObjRecord words;
    // The whole record is read first and two words are changed in it, so the other fields go back
    // with the values they had.
    project.getGeometryRecord(chassis, words);
    words.setInt32(R::AuxiliaryState, 7);
    words.setInt32(R::RotationState, 2);
    project.applyGeometryRecord(chassis, words, 0);
    // A second record receives the values, so what is printed comes from the project and not from
    // the words just set.
    PRJTransfObjRecord again;
    project.getGeometryRecord(chassis, again);
    std::printf("  state word A %d and rotation word %d come back from the chassis\n",
                again.getInt32(R::AuxiliaryState), again.getInt32(R::RotationState));
    return 0;
});
