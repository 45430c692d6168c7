/*
 * Two parametric parts are built from the same kind of record and questioned about their results.
 * The cylinder carries a thermal attribute, and the step walks its children to list their boxes
 * and add up the power each one received. The holed cuboid is asked only for its open area, which
 * is printed next to the area of the true circle.
 */
#include "DemoStep.h"

#include "model/attributes/PRJThermalP.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GOCylinder.h"
#include "smartparts/GOHoledCuboid.h"

#include <cstdio>

namespace {

GOCylinderRecord cylinderRecord(std::int32_t level, double radius, double height, std::uint32_t rule) {
    GOCylinderData d;
    d.modelingLevel = level;
    d.radius = radius;
    d.height = height;
    d.sizingRule = rule;
    return GOCylinder::recordOf(d);
}

} // namespace

static DemoStep smartParts(500, "A cylinder that shares its power, and a holed cuboid's open area", [] {
    PRJThermalP::Record heat;
    // Fills the whole record, so the individual fields have to be set after it.
    initThermalRecord(heat, "Twelve watts");
    heat.setUInt32(60, 0);
    heat.setFloat(84, 12.0f);
    PRJThermalP twelve(heat);
    twelve.setName("Twelve watts");

    GOCylinder cylinder(cylinderRecord(1, 0.5, 2.0, 0));
    cylinder.setName("Cylinder");
    // Attached by address: the attribute is declared before the cylinder and so is destroyed after
    // it.
    cylinder.attachAttribute(&twelve, 0);
    std::printf("  A cylinder of radius 0.5 and height 2 at level 1 counts %u primitives beforehand\n",
                cylinder.getChildCount());
    int built = 0;
    float total = 0.0f;
    for (auto it = cylinder.beginChildren(); it != cylinder.endChildren(); ++it, ++built) {
        const QARDoubleBox b = (*it)->getParentBox();
        // Casting a null pointer gives null, so a child without the attribute and one with another
        // type both end up as having no share.
        const auto* share = dynamic_cast<const PRJThermalP*>((*it)->getAttribute(5, 0));
        std::printf("    %-14s x %6.3f..%6.3f  y %6.3f..%6.3f  %s\n", (*it)->getName(), b.xmin, b.xmax, b.ymin, b.ymax,
                    share ? share->getName() : "(no share)");
        if (share) total += share->getTotalPower();
    }
    std::printf("  and builds %d; the shares add up to %.3f W\n", built, static_cast<double>(total));

    GOHoledCuboid holed(cylinderRecord(2, 0.5, 2.0, 2));
    // The true circle has area pi times 0.25, about 0.7854, for comparison. The expansion flag is
    // read only after this call, so it shows whether asking for the area expanded the part.
    const double open = holed.getOpenArea();
    std::printf("  A holed cuboid around the same radius at level 2 (flat faces at the radius): open area %.4f m^2\n"
                "  of a circle's %.4f, and it stays unexpanded (%u)\n",
                open, 3.141592653589793 * 0.25, holed.isExpanded());
    return built == 9 ? 0 : 1;
});
