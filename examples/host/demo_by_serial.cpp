/*
 * Builds a project, puts a cuboid under its root assembly, then edits that cuboid through its
 * identity instead of its pointer. Each edit fills a block of fields, hands it to the project and
 * prints the global box read from the same object, so the effect of the call shows directly. A
 * group is then created the same way, and its serial serves as the parent of three members, which
 * are listed by walking from one identity to the next. The order matters, since each edit starts
 * from the position that the one before it left.
 */
#include "DemoStep.h"

#include <cstdio>

#include "model/assemblies/PRJAssembly.h"
#include "model/objects/IdentityBytes.h"
#include "core/PRJTransfObjRecord.h"
#include "model/project/KindRecordBlock.h"
#include "model/project/ObjectTransformBlocks.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"

namespace {

using R = PRJTransfObjRecord;

PRJTransfObjRecord record(int type, const char* name, double x, double size) {
    PRJTransfObjRecord r;
    ReferenceIdentity identity;
    std::snprintf(identity.name, sizeof identity.name, "%s", name);
    identitybytes::write(r.data(), identity);
    r.setInt32(R::ObjectType, type);
    r.setInt32(R::CollapseDirection, 3);
    // The stride of 32 bytes is four doubles, so the loop writes elements 0, 4 and 8: the diagonal
    // of a 3 by 3 matrix. The same size on each axis gives a uniform scaling.
    for (std::size_t i = 0; i < 3; ++i) r.setDouble(R::Matrix + 32 * i, size);
    r.setDouble(R::Scale, 1.0);
    r.setDouble(R::Translation, x);
    return r;
}

// A value that prints without a sign when it is zero.
double shown(double v) { return v == 0.0 ? 0.0 : v; }

void printBox(const char* what, const PRJTransfObj& object) {
    const QARDoubleBox b = object.getGlobalBox();
    std::printf("  %s: x %.3f..%.3f  y %.3f..%.3f  z %.3f..%.3f\n", what, shown(b.xmin), shown(b.xmax), shown(b.ymin),
                shown(b.ymax), shown(b.zmin), shown(b.zmax));
}

PRJTransfObj* create(Project& project, PRJTransfObjRecord r, const qarserial& parent, int type) {
    KindRecordBlock block;
    block.setTypeCode(static_cast<std::uint32_t>(type));
    // Starts as null so that callers can test whether an object was made.
    PRJTransfObj* made = nullptr;
    project.createObjectFromRecord(made, identitybytes::read(r.data()).serial, parent, r, &block);
    return made;
}

}  // namespace

static DemoStep bySerial(495, "Editing objects by serial: rotate, align, domain extent, member walk", [] {
    Project project(PRJGeometricModel::standardModel);
    qarserial root;
    project.getPRJGeometricModel()->getRootAssembly()->getSerial(root);

    PRJTransfObj* cuboid = create(project, record(1, "Cuboid", 1.0, 1.0), root, 1);
    if (!cuboid) return 1;
    // The project's edit calls take an identity, so it is read back from the created object.
    ReferenceIdentity id;
    cuboid->getIdentity(id);
    printBox("cuboid", *cuboid);

    RotateBlock rotate;
    rotate.setDouble(RotateBlock::Point, 1.0);
    rotate.setInt32(RotateBlock::Axis, 3);
    rotate.setDouble(RotateBlock::Angle, 90.0);
    project.rotateObject(id, rotate, 1);
    printBox("rotated 90 degrees about z through (1, 0, 0)", *cuboid);

    AlignBlock align;
    align.setDouble(AlignBlock::Value, 5.0);
    align.setInt32(AlignBlock::Axis, 1);
    align.setInt32(AlignBlock::Mode, 2);
    project.alignObject(id, align);
    printBox("centre aligned on x = 5", *cuboid);

    double origin[3], size[3];
    project.suggestDomainExtent(origin, size);
    std::printf("  suggested domain: origin (%.3f, %.3f, %.3f) size (%.3f, %.3f, %.3f)\n", shown(origin[0]),
                shown(origin[1]), shown(origin[2]), size[0], size[1], size[2]);

    PRJTransfObj* group = create(project, record(49, "Smart group", 0.0, 1.0), root, 49);
    if (group) {
        qarserial groupSerial;
        group->getSerial(groupSerial);
        for (const char* name : {"Left", "Middle", "Right"}) create(project, record(1, name, 0.0, 0.5), groupSerial, 1);
        std::printf("  members of \"%s\" (%d):\n", group->getName(), project.getMemberCount(groupSerial));
        ReferenceIdentity member;
        // The identity is both cursor and result: 0 asks for the first member, 1 for the one after
        // the member held. A null serial ends the walk, so an empty group prints no names.
        for (int next = 0; !project.nextMemberIdentity(member, groupSerial, next).serial.reversed().isNull();
             next = 1)
            std::printf("    %s\n", member.name);
    }
    return 0;
});
