// The host's interactive placement edits of an object named by serial:
// rotation, mirroring, translation, moving faces and aligning.
#include <array>
#include <cmath>

#include "core/CGVector.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJTransfObj.h"
#include "model/project/ObjectTransformBlocks.h"
#include "model/project/Project.h"
#include "model/project/ProjectObserver.h"
#include "smartparts/GOBlockWithHoles.h"
#include "smartparts/GOComponent.h"

namespace {

constexpr std::int32_t notResizable = 13;
constexpr std::int32_t noRotationAxis = 28;
constexpr std::int32_t noMirrorAxis = 29;
constexpr std::int32_t axisNotAllowed = 39;
constexpr int monitorPointType = 13;
constexpr int regionRectangleType = 16;
constexpr int enclosureType = 26;
constexpr int blockWithHolesType = 27;
constexpr int componentType = 40;
constexpr int holeType = 50;

// The axis must be 1, 2 or 3; callers check it first, because 0 would wrap round to a huge index.
// The table is static, so the reference stays valid.
const CGVector& unitAxis(int axis) {
    static const std::array<CGVector, 3> axes{CGVector(1.0, 0.0, 0.0), CGVector(0.0, 1.0, 0.0),
                                              CGVector(0.0, 0.0, 1.0)};
    return axes[static_cast<std::size_t>(axis - 1)];
}

template <std::size_t N>
bool finiteDoubles(const RecordBuffer<N>& block, std::size_t offset, std::size_t count) {
    // The offset is in bytes and each double takes 8, so a count of 3 reads at offset, offset + 8
    // and offset + 16.
    for (std::size_t i = 0; i < count; ++i)
        if (!std::isfinite(block.getDouble(offset + 8 * i))) return false;
    return true;
}

template <std::size_t N>
CGVector vectorAt(const RecordBuffer<N>& block, std::size_t offset) {
    return CGVector(block.getDouble(offset), block.getDouble(offset + 8), block.getDouble(offset + 16));
}

// The side panels of an enclosure move only with their enclosure.
bool isEnclosurePanel(const PRJTransfObj* object) {
    // The test is for type 27 directly under type 26; a block with holes anywhere else moves
    // freely.
    return object->getObjectType() == blockWithHolesType && object->getParent() &&
           object->getParent()->getObjectType() == enclosureType;
}

CGTransform placementOf(const PRJTransfObj& object, int global) {
    return global ? object.getCumulativeTransform() : object.getRelativeTransform();
}

// Returns a reference so that alignObject can write through it. Any code other than 1 or 2 gives
// z, so the range must be checked before the call.
double& component(CGVector& v, int axis) { return axis == 1 ? v.x : (axis == 2 ? v.y : v.z); }

}  // namespace

// Marks the project as edited for the methods here and for placing, sizing and reflecting. The
// object must not be null. A region rectangle passes 0 to flag A where other types pass 1, and a
// monitor point lowers the level word only if the caller asks for it for every type.
void Project::noteInteractiveEdit(const PRJTransfObj* object, bool lowerForEveryType) {
    editFlag_ = 1;
    const int type = object->getObjectType();
    setChangeFlagA(type == regionRectangleType ? 0 : 1);
    if (lowerForEveryType || type != monitorPointType) lowerLevelWord(0);
}

bool Project::rotateObject(const ReferenceIdentity& identity, const RotateBlock& block, int global) {
    PRJTransfObj* object = findForRecord(identity, nullptr);
    if (!object) return false;
    if (isEnclosurePanel(object)) return false;
    // A NaN or an infinity would spread through the object's transform, so the numbers are tested
    // before anything is touched.
    if (!finiteDoubles(block, RotateBlock::Point, 3) || !std::isfinite(block.getDouble(RotateBlock::Angle)))
        return false;
    noteInteractiveEdit(object, false);
    const int axis = block.getInt32(RotateBlock::Axis);
    const double angle = block.getDouble(RotateBlock::Angle);
    const int type = object->getObjectType();
    if (type == holeType) {
        if (auto* holder = dynamic_cast<GOBlockWithHoles*>(object->getParent())) {
            GOBlockWithHolesRecord record;
            holder->getRecord(record);
            const int runs = record.getInt32(GOBlockWithHolesRecord::CollapseDirection);
            // A hole may turn only about the direction its block's record names, as seen in the
            // chosen frame. If that direction is 3 and the block is turned so that its axis 3 lies
            // along axis 1, only a rotation about axis 1 is accepted.
            if (placementOf(*holder, global).mapAxis(runs) != axis) {
                statusCode_ = axisNotAllowed;
                return false;
            }
        }
    } else if (type == componentType) {
        if (PRJTransfObj* board = object->getParent()) {
            // A component turns only about its board's third axis, again mapped into the chosen
            // frame.
            if (placementOf(*board, global).mapAxis(3) != axis) {
                statusCode_ = axisNotAllowed;
                return false;
            }
        }
        // The component keeps its own running angle beside its transform, so both have to take the
        // same turn.
        if (auto* part = dynamic_cast<GOComponent*>(object)) part->addRotationAngle(angle);
    }
    // The observer hears of the change while the object still has its old placement, and again
    // after the turn.
    if (changeObserver_) changeObserver_->objectChanging(object);
    if (axis == 0) {
        statusCode_ = noRotationAxis;
        return false;
    }
    if (axis >= 1 && axis <= 3) {
        const CGVector point = vectorAt(block, RotateBlock::Point);
        // The point is read in the same frame as the rotation: global coordinates if global is
        // set, otherwise the parent's.
        if (global)
            object->rotateAboutAxisInGlobal(unitAxis(axis), point, angle);
        else
            object->rotateAboutAxis(unitAxis(axis), point, angle);
    }
    qardata::DataChangeRecord change;
    if (changeObserver_) changeObserver_->objectGeometryChanged(object, change);
    return true;
}

// Unlike rotation, mirroring has no choice of frame: the point and the axis are global. The
// observer is not told.
bool Project::mirrorObject(const ReferenceIdentity& identity, const MirrorBlock& block) {
    PRJTransfObj* object = findForRecord(identity, nullptr);
    if (!object) return false;
    if (!finiteDoubles(block, MirrorBlock::Point, 3)) return false;
    noteInteractiveEdit(object, false);
    const int axis = block.getInt32(MirrorBlock::Axis);
    if (axis == 0) {
        statusCode_ = noMirrorAxis;
        return false;
    }
    if (axis >= 1 && axis <= 3) object->mirrorInGlobal(unitAxis(axis), vectorAt(block, MirrorBlock::Point));
    return true;
}

bool Project::translateObject(const ReferenceIdentity& identity, const double offset[3]) {
    PRJTransfObj* object = findForRecord(identity, nullptr);
    if (!object) return false;
    if (!offset || !std::isfinite(offset[0]) || !std::isfinite(offset[1]) || !std::isfinite(offset[2]))
        return false;
    // All the refusals come before noteInteractiveEdit, so a move that is turned down leaves the
    // project's flags as they were.
    if (!object->canMove()) return false;
    noteInteractiveEdit(object, false);
    object->translateInGlobal(offset[0], offset[1], offset[2]);
    return true;
}

bool Project::resizeObjectFaces(const ReferenceIdentity& identity, const MoveFacesBlock& block) {
    PRJTransfObj* object = findForRecord(identity, nullptr);
    if (!object) return false;
    if (!object->canResize()) {
        statusCode_ = notResizable;
        return false;
    }
    const int axisA = block.getInt32(MoveFacesBlock::AxisA);
    const int axisB = block.getInt32(MoveFacesBlock::AxisB);
    // The axis codes index the offsets: a code naming no axis moves nothing.
    if (axisA < 1 || axisA > 3 || axisB < 1 || axisB > 3) return false;
    if (!finiteDoubles(block, MoveFacesBlock::Offsets, 3)) return false;
    // The observer is told only after all checks have passed, so each objectChanging here is
    // followed by an objectGeometryChanged.
    if (changeObserver_) changeObserver_->objectChanging(object);
    const double offsets[3] = {block.getDouble(MoveFacesBlock::Offsets), block.getDouble(MoveFacesBlock::Offsets + 8),
                               block.getDouble(MoveFacesBlock::Offsets + 16)};
    object->resizeFaces(offsets, axisA, block.getInt32(MoveFacesBlock::SideA), axisB,
                        block.getInt32(MoveFacesBlock::SideB));
    // Passing true lowers the level word for a monitor point too, which the other edits here leave
    // out.
    noteInteractiveEdit(object, true);
    qardata::DataChangeRecord change;
    if (changeObserver_) changeObserver_->objectGeometryChanged(object, change);
    return true;
}

// Moves the object along one global axis until its low side, centre or high side, as the mode
// says, lies at the given value.
bool Project::alignObject(const ReferenceIdentity& identity, const AlignBlock& block) {
    PRJTransfObj* object = findForRecord(identity, nullptr);
    if (!object) return false;
    if (isEnclosurePanel(object)) return false;
    const int axis = block.getInt32(AlignBlock::Axis);
    const double value = block.getDouble(AlignBlock::Value);
    if (axis < 1 || axis > 3 || !std::isfinite(value)) return false;
    noteInteractiveEdit(object, false);
    const QARDoubleBox box = object->getGlobalBox();
    const CGVector minimum = box.getMin();
    // Not const only because component takes a reference it could write through; the size is never
    // changed.
    CGVector size = box.getSize();
    CGVector target = minimum;
    // Take a box from 2 to 6 on the axis, so a size of 4, and a value of 10. Mode 1 puts the low
    // side at 10, a shift of 8. Mode 2 gives a low side of 8, so the centre is at 10. Mode 3 gives
    // 6, so the high side is at 10. Other modes leave the target at the old minimum.
    switch (block.getInt32(AlignBlock::Mode)) {
        case 1: component(target, axis) = value; break;
        case 2: component(target, axis) = value - 0.5 * component(size, axis); break;
        case 3: component(target, axis) = value - component(size, axis); break;
        default: break;
    }
    // Only the chosen component of target differs from minimum, so the shift along the other two
    // axes is zero.
    object->translateInGlobal(target.x - minimum.x, target.y - minimum.y, target.z - minimum.z);
    return true;
}
