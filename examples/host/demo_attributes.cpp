/*
 * Builds attributes straight from their records, without a project, and shows what they do with
 * them. The first step makes a material with a finish, clones it, then edits the original through
 * a data sheet to show the undo value and the effect on the clone. The second turns a grid
 * constraint's inflation into a distance, a slab box and a constraint for that slab. Both steps
 * return 0 and leave the judgement to the printed lines.
 */
#include "DemoStep.h"

#include "datasets/attribute/ConductivityData.h"
#include "datasets/attribute/MaterialDataSet.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "core/QARBox.h"

#include <cstdio>
#include <iostream>
#include <memory>

static DemoStep materialFromRecords(130, "A material and its surface finish made from their records", [] {
    PRJSurfaceP::Record finishRecord;
    finishRecord.setText(PRJProperty::nameOffset, 33, "Anodised");
    finishRecord.setFloat(88, 0.85f);  // emissivity
    finishRecord.setFloat(84, 1.0f);   // area factor
    // Declared before the material, which is given its address, so it is destroyed after the
    // material and its clone.
    PRJSurfaceP finish(finishRecord);

    PRJMaterialP::Record record;
    record.setText(PRJProperty::nameOffset, 33, "Aluminium");
    record.setFloat(112, 2700.0f);  // density
    record.setFloat(120, 900.0f);   // specific heat
    record.setUInt32(128, 0);       // constant conductivity
    record.setFloat(132, 205.0f);
    PRJMaterialP material(record, &finish);
    material.dump(std::cout);

    // The caller owns the duplicate, hence the unique_ptr.
    std::unique_ptr<PRJMaterialP> clone(material.duplicate());
    std::printf("  the clone %s the material and shares its finish: %s\n",
                clone->equals(material) ? "equals" : "differs from",
                clone->getSurfaceFinish() == material.getSurfaceFinish() ? "yes" : "no");

    // The host edits the conductivity in a sheet the material filled; the
    // old sheet keeps the value before the edit as the undo state.
    qardata::MaterialDataSet shown(nullptr), previous(nullptr);
    // The sheet is filled from the material before the edit, so that setData finds the material's
    // own values beside the one that changes.
    material.getData(&shown);
    shown.getConductivityData()->getTemperatureDependentData()->getConductivity().setValue(237.0);
    material.setData(&shown, &previous, nullptr);
    float values[6];
    double old = 0.0;
    previous.getConductivityData()->getTemperatureDependentData()->modelGetModifiedConductivity(&old);
    // The clone was taken at 205 and the material now has 237, so the comparison tells whether the
    // clone has values of its own.
    std::printf("  conductivity now %g W/m K, the old sheet keeps %g; the clone %s the edited material\n",
                material.getConductivityValues(values)[0], old, clone->equals(material) ? "still equals" : "no longer equals");
    return 0;
});

static DemoStep inflatedSlab(131, "A grid constraint's inflated slab beside an object", [] {
    PRJGridConstraintP::Record record;
    record.setText(PRJProperty::nameOffset, 33, "Fine near the board");
    record.setUInt32(PRJGridConstraintP::meshModeOffset, 1);
    record.setInt32(PRJGridConstraintP::minimumNumberOffset, 4);
    // The offsets of the inflation fields count from the start of one side's block, so the start
    // of the high side is added to each.
    const std::size_t high = PRJGridConstraintP::highSideBlock;
    record.setUInt32(high + PRJGridConstraintP::inflationType, 0);  // a percentage of the extent
    record.setFloat(high + PRJGridConstraintP::inflationPercentage, 20.0f);
    record.setUInt32(high + PRJGridConstraintP::inflationMeshMode, 2);
    record.setFloat(high + PRJGridConstraintP::inflationMaximumSize, 0.002f);
    PRJGridConstraintP constraint(record);

    QARDoubleBox box(0.0, 0.1, 0.0, 0.2, 0.0, 0.05);
    // Axes count from 1 here, so 2 is y, where the box is 0.2 m long.
    const int axis = 2;
    // 20 percent of 0.2 m is 0.04 m.
    const float distance = constraint.getInflation(1, axis, box);
    std::printf("  the high side along y inflates by %g m (20%% of 0.2 m)\n", distance);
    // Overwrites the box with the slab, so the distance has to be worked out from the object's box
    // beforehand.
    PRJGridConstraintP::makeInflationBox(distance, 1, axis, box);
    std::printf("  the slab spans y %g .. %g m, x %g .. %g m\n", box.getMinAlong(2), box.getMaxAlong(2),
                box.getMinAlong(1), box.getMaxAlong(1));
    std::unique_ptr<PRJGridConstraintP> slab(constraint.makeInflationConstraint(1));
    int kind = 0;
    float size = 0.0f;
    // The size is printed only when the constraint reports a maximum; otherwise it would still be
    // the 0 set above.
    if (slab->getMaximumSize(&kind, &size))
        std::printf("  within it the cells are at most %g m; the slab's rule has a serial of its own: %s\n", size,
                    slab->hasSameSerial(constraint) ? "no" : "yes");
    return 0;
});
