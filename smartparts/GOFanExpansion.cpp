// The expansion of a fan into its fan plane, its power source and, for the
// three-dimensional models, its cowl, hub and resistance sheet.
#include "smartparts/GOFan.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJThermalP.h"
#include "core/NearlyEqual.h"
#include "model/objects/PRJFanPrimRectangle.h"
#include "model/objects/PRJResistanceCuboid.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/objects/PRJSourceCuboid.h"
#include "model/setup/RecordInitialisers.h"
#include "model/project/ProjectAttributeKinds.h"

namespace {

using projectattributes::sourceKind;

bool threeDimensional(std::uint32_t model) { return model != GOFan::Simple2D && model != GOFan::Hub2D; }

// Detaches an attribute the fan made for one of its primitives and deletes
// it when nothing else holds it.
void dropMade(PRJTransfObj& primitive, int kind)
{
    PRJProperty* made = primitive.getAttribute(kind, 0);
    if (!made)
        return;
    primitive.detachAttribute(kind, 0);
    if (made->getUseCount() == 0)
        delete made;
}


} // namespace

PRJResistanceP* GOFan::sharedDefaultResistance()
{
    // Made on first use rather than at library start, so that it never
    // depends on the order in which the library's statics are made.
    static PRJResistanceP* shared = [] {
        PRJResistanceP::Record record;
        for (std::size_t word : {18, 19, 25, 26, 27, 33, 34, 35, 41, 45})
            record.setFloat(4 * word, 1.0f);
        auto* resistance = new PRJResistanceP(record);
        // Held for the process: no primitive's release may take it to 0.
        resistance->addRef();
        return resistance;
    }();
    return shared;
}

std::uint32_t GOFan::countPrimitives() const
{
    if (isValid() == 0)
        return 0;
    if (isRectangular())
        return isRotatedRectangle() ? 1 : 2;
    switch (effectiveModel()) {
    case Simple2D:
        return 2;
    case Hub2D:
        return 3;
    default:
        return 35;
    }
}

void GOFan::clearPrimitives()
{
    // The power source is the fan's own making: it goes with the primitive
    // that holds it, so that rebuilding does not pile sources up. The hub's
    // heat is one of the part's made thermal attributes, which the base's
    // clear step deletes once the hub and what it built are gone.
    for (PRJTransfObj* child : children())
        dropMade(*child, sourceKind);
    powerSource = nullptr;
    GOGenericObject::clearPrimitives();
}

void GOFan::buildFlatHub()
{
    const double d = hubDiameter;
    const double D = outerDiameter;
    if (nearlyEqual(d, 0.0))
        return;
    const double s = std::sqrt(D * D - annulusArea(d, D));
    auto hub = std::make_unique<PRJSolidCuboid>();
    hub->setName("Hub");
    hub->setSize(s, s, 1.0, 1);
    hub->moveTo((D - s) * 0.5, (D - s) * 0.5, 0.0);
    hub->setCollapse(1, 3);
    if (addChild(hub.get()))
        hub.release();
}

int GOFan::expand()
{
    if (isValid() == 0)
        return 0;
    if (isExpanded() == 1)
        return 1;
    if (!fanAttribute)
        return 0;
    clearPrimitives();
    const double D = outerDiameter;
    const bool rectangular = isRectangular();
    const std::uint32_t model = effectiveModel();

    auto plane = std::make_unique<PRJFanPrimRectangle>();
    plane->setName("FanPrimitive");
    if (rectangular) {
        plane->setSize(hubDiameter, outerDiameter, 1.0, 1);
        plane->moveTo(0.0, 0.0, 0.0);
        plane->setRotation(getRotationAxis(), getRotationAngle());
        plane->setCollapse(1, 3);
    } else {
        plane->setSize(D, D, 1.0, 1);
        plane->setCollapse(1, 3);
        const double z = primitiveLocation == 1 && threeDimensional(model) ? fanDepth : 0.0;
        plane->moveTo(0.0, 0.0, z);
    }

    if (!isRotatedRectangle()) {
        PRJSourceP::Record record;
        initSourceRecord(record, "FanPower");
        record.setUInt32(60, 7);
        record.setUInt32(64, 2);
        record.setFloat(92, powerValue());
        record.setUInt32(144, 1);
        auto source = std::make_unique<PRJSourceP>(record);
        source->setFromRecord(record);
        ReferenceIdentity identity;
        std::strncpy(identity.name, "FanPower", sizeof identity.name - 1);
        auto cuboid = std::make_unique<PRJSourceCuboid>(identity, CGVector(0.0, 0.0, 0.0), CGVector(1.0, 1.0, 1.0));
        if (rectangular)
            cuboid->setSize(hubDiameter, outerDiameter, 1.0, 1);
        else
            cuboid->setSize(D, D, 1.0, 1);
        cuboid->setCollapse(1, 3);
        cuboid->setSide(0);
        if (cuboid->attachAttribute(source.get(), 0))
            powerSource = source.release();
        if (addChild(cuboid.get()))
            cuboid.release();
    }

    plane->attachFan(fanAttribute.get());
    if (addChild(plane.get()))
        plane.release();

    if (!rectangular && model == Hub2D)
        buildFlatHub();
    else if (!rectangular && threeDimensional(model))
        buildThreeDimensional();

    setExpanded(1);
    return 1;
}
