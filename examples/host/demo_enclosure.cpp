/*
 * Expands a thick sloping plate and lists its pieces, then removes one wall of an enclosure
 * through that wall's sheet. The wall is given an edited sheet and a previous one, and the
 * enclosure's children are walked again afterwards to see the result. The step passes with 13
 * pieces in the plate and 5 walls left.
 */
#include "DemoNotifier.h"
#include "DemoStep.h"

#include "datasets/object/HoledCuboidDataSet.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/objects/DataChangeRecord.h"
#include "smartparts/GOEnclosure.h"
#include "smartparts/GOSlopingPlate.h"

#include <cstdio>

static DemoStep enclosureParts(505, "A thick sloping plate's staircase, and an enclosure losing a wall in its sheet", [] {
    SlopingPlateRecord plateRecord;
    plateRecord.setFloat(56, 1.0f);   // width
    plateRecord.setFloat(60, 1.0f);   // length
    plateRecord.setFloat(64, 0.2f);   // thickness
    plateRecord.setFloat(72, 30.0f);  // angle
    plateRecord.setUInt32(80, 0);     // thick
    GOSlopingPlate plate(plateRecord);
    plate.setName("Ramp");
    if (plate.expand() != 1) return 1;
    std::printf("  A thick plate of length 1, thickness 0.2 at 30 degrees builds %u pieces:\n", plate.countPrimitives());
    for (auto it = plate.beginChildren(); it != plate.endChildren(); ++it) {
        const QARDoubleBox b = (*it)->getParentBox();
        // The low two bits of the plate's y constraint status choose which constraint is looked up
        // on the piece; a result that is not null marks the piece.
        std::printf("    %-12s y %7.4f..%7.4f  z %7.4f..%7.4f%s\n", (*it)->getName(), b.ymin, b.ymax, b.zmin, b.zmax,
                    (*it)->getGridConstraint(1, static_cast<int>(plate.getGridConstraintY()->getStatus() & 3))
                        ? "  (step constraints)"
                        : "");
    }

    DemoNotifier host;
    GOEnclosure enclosure;
    enclosure.setName("Case");
    std::printf("  A default enclosure has %u walls; switching Low Z off in its sheet\n", enclosure.countPrimitives());
    // The two sheets start alike and only the edited one is changed, so setData can tell the new
    // state from the old.
    qardata::HoledCuboidDataSet edited(&host), previous(&host);
    edited.sideExists.setModifiedValue(false);
    qardata::DataChangeRecord change;
    // Panel 4 is the Low Z wall. The change goes through the panel, and the enclosure follows when
    // its children are next asked for.
    enclosure.getPanel(4)->setData(&edited, &previous, change);
    int walls = 0;
    // The count rises with the iterator, so it ends as the number of walls visited.
    for (auto it = enclosure.beginChildren(); it != enclosure.endChildren(); ++it, ++walls) {
        const QARDoubleBox b = (*it)->getGlobalBox();
        std::printf("    %-14s x %4.2f..%4.2f  y %4.2f..%4.2f  z %4.2f..%4.2f  thin, onto its %s face\n",
                    (*it)->getName(), b.xmin, b.xmax, b.ymin, b.ymax, b.zmin, b.zmax,
                    (*it)->getCollapsedTo() == 3 ? "high" : "low");
    }
    std::printf("  leaves %d walls, rebuilt at their next use\n", walls);
    return plate.countPrimitives() == 13 && walls == 5 ? 0 : 1;
});
