// The three-dimensional parts of a fan: the cowl around the fan plane, the
// hub in its middle that carries the fan's heat, and the resistance sheet
// on the cowl's far face.
#include "smartparts/GOFan.h"

#include <cmath>
#include <memory>

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJThermalP.h"
#include "core/NearlyEqual.h"
#include "model/objects/PRJResistanceCuboid.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GOCylinder.h"
#include "smartparts/GOHoledCuboid.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// The polygon of a cowl and a round hub: 4, 8 or 12 sides.
std::uint32_t modelingLevelOf(std::uint32_t model)
{
    switch (model) {
    case GOFan::Facet4:
        return 0;
    case GOFan::Facet8:
    case GOFan::Facet8Hub4:
        return 1;
    default:
        return 2;
    }
}


} // namespace

void GOFan::buildThreeDimensional()
{
    const double d = hubDiameter;
    const double D = outerDiameter;
    const double L = fanDepth;
    const std::uint32_t model = effectiveModel();
    GOCylinderRecord record;
    record.setUInt32(52, 2);
    record.setUInt32(56, 1);
    record.setUInt32(60, modelingLevelOf(model));
    record.setDouble(64, D / 2.0);
    record.setDouble(72, L);
    record.setUInt32(84, 1);

    auto cowl = std::make_unique<GOHoledCuboid>(record);
    const double holeArea = cowl->getOpenArea();
    cowl->setName("Cowl");
    cowl->translate(D * 0.5, D * 0.5, 0.0);
    if (PRJMaterialP* base = getBaseMaterial())
        cowl->attachAttribute(base, 0);
    if (addChild(cowl.get()))
        cowl.release();

    // The hub takes what the hole leaves beyond the annulus, so that the
    // cowl's hole less the hub is open exactly by the annulus. A polygon
    // hole smaller than the annulus leaves no room for a hub at all.
    const double hubArea = holeArea - annulusArea(d, D);
    const double room = hubArea > 0.0 ? hubArea : 0.0;
    std::unique_ptr<PRJTransfObj> hub;
    if (model == Facet8Hub4 || model == Facet12Hub4) {
        const double s = nearlyEqual(d, 0.0) ? 0.0 : std::sqrt(room);
        hub = std::make_unique<PRJSolidCuboid>();
        hub->resetTransform();
        hub->scale(s, s, L);
        hub->translate((D - s) * 0.5, (D - s) * 0.5, 0.0);
    } else {
        const double r = nearlyEqual(d, 0.0) ? 0.0 : std::sqrt(room / pi);
        record.setUInt32(52, 0);
        record.setUInt32(56, 1);
        record.setDouble(64, r);
        hub = std::make_unique<GOCylinder>(record);
        hub->translate(D * 0.5, D * 0.5, 0.0);
    }
    hub->setName("Hub");
    if (PRJMaterialP* material = getHubMaterial())
        hub->attachAttribute(material, 0);
    PRJThermalP::Record heat;
    initThermalRecord(heat, "FanPower");
    heat.setUInt32(60, 0);
    heat.setFloat(84, powerValue());
    auto thermal = std::make_unique<PRJThermalP>(heat);
    if (hub->attachAttribute(thermal.get(), 0))
        keepMadeThermal(thermal.release());
    if (addChild(hub.get()))
        hub.release();

    auto sheet = std::make_unique<PRJResistanceCuboid>();
    PRJProperty* resistance = getResistance();
    sheet->attachAttribute(resistance ? resistance : sharedDefaultResistance(), 0);
    sheet->setName("Resistance");
    sheet->setSize(D, D, L, 1);
    sheet->moveTo(0.0, 0.0, 0.0);
    if (primitiveLocation == 1)
        sheet->setCollapse(1, 3);
    else
        sheet->setCollapse(3, 3);
    if (addChild(sheet.get()))
        sheet.release();
}

