/*
 * Resizes a part from extents given in parent or global axes, and splits its total power over its
 * active primitives. Resizing settles each extent, shifts the part if needed and hands the extents
 * in the part's own axes to applySize. Power distribution drops the old thermals first, then makes
 * one thermal per active primitive and records it for later deletion.
 */
#include "smartparts/GOGenericObject.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "core/CGTransform.h"
#include "core/CGVector.h"
#include "core/NearlyEqual.h"
#include "model/objects/IdentityBytes.h"
#include "model/setup/RecordInitialisers.h"

namespace {

constexpr int prismType = 2;
constexpr int tetType = 7;
constexpr int invertedTetType = 8;
// Byte offsets into PRJThermalP::Record, which must match its layout.
constexpr std::size_t thermalModelOffset = 60;
constexpr std::size_t powerOffset = 84;
constexpr std::size_t transientOffset = 92;

// The share of a primitive's box that its solid fills.
double volumeFactor(int type) {
    switch (type) {
    case prismType: return 0.5;
    case tetType: return 1.0 / 6.0;
    // The inverted tetrahedron is the box less the tetrahedron: 1 - 1/6 = 5/6.
    case invertedTetType: return 0.8333333333333334;
    default: return 1.0;
    }
}

double factoredVolume(const PRJTransfObj& primitive) {
    return primitive.getGlobalBox().volume() * volumeFactor(primitive.getObjectType());
}

// An extent that is zero, or negligible beside the other two, keeps the
// current one.
double keptOrGiven(double given, double current, double otherA, double otherB) {
    // With the other extents 3 and 4 the limit is 1e-8 * 5 = 5e-8, so a given 1e-10 keeps the
    // current extent.
    if (nearlyEqual(given, 0.0) || std::fabs(given) < 1e-8 * std::sqrt(otherA * otherA + otherB * otherB))
        return current;
    return given;
}

} // namespace

void GOGenericObject::setSize(double sx, double sy, double sz, int mode) { resize(sx, sy, sz, mode, false); }

void GOGenericObject::setSizeInGlobal(double sx, double sy, double sz, int mode) { resize(sx, sy, sz, mode, true); }

void GOGenericObject::resize(double sx, double sy, double sz, int mode, bool global) {
    // Extents that are not numbers say nothing about a size.
    if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(sz)) return;
    const QARDoubleBox current = global ? getGlobalBox() : getParentBox();
    const CGVector size = current.getSize();
    const CGTransform frame = global ? getCumulativeTransform() : getRelativeTransform();
    const double x = keptOrGiven(sx, size.x, sy, sz);
    // From here on the extents already settled are used, so a zero sx does not distort the
    // comparison for y and z.
    const double y = keptOrGiven(sy, size.y, x, sz);
    const double z = keptOrGiven(sz, size.z, x, y);
    const CGVector extents(x, y, z);
    // Rotation can make components negative, so applySize has to cope with signed extents.
    const CGVector own = frame.inverse().applyToVector(extents);
    if (mode == 0) {
        const CGVector corner = frame.applyToPoint(getLocalBox().getMin());
        const CGVector low = current.getMin();
        // Mode 0 keeps the low corner in place. Where the local minimum maps to the low side,
        // growth already runs away from it. On a flipped axis, growing from 2 to 5 would push the
        // low side down by 3, so the part is moved up by 3.
        const double moved[3] = {nearlyEqual(corner.x, low.x) ? 0.0 : x - size.x,
                                 nearlyEqual(corner.y, low.y) ? 0.0 : y - size.y,
                                 nearlyEqual(corner.z, low.z) ? 0.0 : z - size.z};
        if (moved[0] != 0.0 || moved[1] != 0.0 || moved[2] != 0.0) {
            if (global)
                translateInGlobal(moved[0], moved[1], moved[2]);
            else
                translate(moved[0], moved[1], moved[2]);
        }
    }
    applySize(own);
}

int GOGenericObject::distributeThermalPower() {
    releasePrimitiveThermals();
    PRJThermalP* thermal = getThermal();
    if (!thermal) return 1;
    const float power = thermal->getTotalPower();
    // Another thermal model, or no power, leaves nothing to split, so the primitives share the
    // part's own attribute.
    if (thermal->getThermalModel() != 0 || power == 0.0f) {
        for (PRJTransfObj* primitive : children())
            primitive->attachAttribute(thermal, 0);
        return 1;
    }
    double total = 0.0;
    std::size_t active = 0;
    for (const PRJTransfObj* primitive : children()) {
        if (primitive->isDeactivated() == 1) continue;
        // Weights are solid volumes: 10 W over a block of box volume 3 and a prism of box volume 4
        // (solid 2) gives 6 W and 4 W.
        total += factoredVolume(*primitive);
        ++active;
    }
    PRJThermalP::Record record;
    initThermalRecord(record, nullptr);
    record.setUInt32(thermalModelOffset, 0);
    PRJTransientP* transient = thermal->getTransient();
    if (transient) identitybytes::write(record.data() + transientOffset, transient);
    for (PRJTransfObj* primitive : children()) {
        if (primitive->isDeactivated() == 1) continue;
        // Primitives without volume between them share the power equally
        // rather than by a division by zero.
        const float share = total > 0.0 ? static_cast<float>(factoredVolume(*primitive) * (power / total))
                                         : static_cast<float>(power / static_cast<double>(active));
        record.setFloat(powerOffset, share);
        PRJThermalP* made = transient ? new (std::nothrow) PRJThermalP(record, transient)
                                      : new (std::nothrow) PRJThermalP(record);
        if (!made) {
            // A failed allocation discards all primitives rather than leave the power partly
            // distributed.
            clearPrimitives();
            return 0;
        }
        char name[40];
        std::snprintf(name, sizeof name, "GOPartsPower %.3f W", static_cast<double>(share));
        made->setName(name);
        if (!primitive->attachAttribute(made, 0)) {
            // The primitive refused it, so nothing else would ever free it.
            delete made;
            continue;
        }
        madeThermals.push_back(made);
    }
    return 1;
}
