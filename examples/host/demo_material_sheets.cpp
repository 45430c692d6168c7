/*
 * Fills two attribute sheets without a host and shows how they react. The values are first put in
 * through the initialise calls; the dependent states are refreshed next, and only then is the
 * sheet printed or its limits read. After that setValue plays the user's typing, and its result
 * tells whether the value was taken.
 */
#include "DemoStep.h"

#include "datasets/attribute/GridConstraintDataSet.h"
#include "datasets/attribute/MaterialDataSet.h"
#include "properties/PropertySheet.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace qardata;

namespace {

// The members of the attribute's tab in order, six to a line, in brackets
// those the host lets the user edit.
void printTab(DataSet& data)
{
    // Only the first group of the sheet is printed, so the data set must fill in at least one.
    PropertySheet sheet;
    data.fillPropertySheet(&sheet);
    const std::vector<Property*>& members = sheet.getGroups().front()->getMembers();
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Property& p = *members[i];
        std::printf(i == 0 ? "    " : i % 6 == 0 ? "\n    " : " ");
        std::printf(p.isEnabled() ? "[%s]" : "%s", p.getName().c_str());
    }
    std::printf("\n");
}

const char* verdict(bool accepted) { return accepted ? "accepted" : "refused"; }

} // namespace

static DemoStep materialSheet(110, "A material sheet with a conductivity per axis", [] {
    // No host: the sheet offers no surface finish and, as outside the
    // thermal product, no electrical resistivity.
    MaterialDataSet data(nullptr);
    data.getElectricalResistivityData()->setValidFromNotifier();
    ConductivityData& conductivity = *data.getConductivityData();
    // The value 2 selects a conductivity per axis, matching the orthotropic data filled in next.
    conductivity.modelInitialiseConductivityType(2);
    conductivity.getOrthotropicData()->modelInitialiseKX(400.0);
    conductivity.getOrthotropicData()->modelInitialiseKY(400.0);
    conductivity.getOrthotropicData()->modelInitialiseKZ(20.0);
    data.getDensity().initialise(8933.0);
    data.getSpecificHeat().initialise(385.0);
    // Runs once the starting values are in place, so the editable marks printed later reflect
    // them.
    data.refreshDependentProperties();
    data.getPhaseChangeData()->refresh();
    data.getNameProperty()->initialise("Layered copper");
    std::string way;
    unsigned occurrence = 0;
    // way is filled by reference with the display text of the chosen type.
    conductivity.getConductivityType().getDisplayString(way, occurrence);
    std::printf("  conductivity given as %s; the tab in order (in brackets: editable):\n", way.c_str());
    printTab(data);
    std::printf("  a density of 0 is %s, of 2700 %s; a specific heat of 0 is %s\n",
                verdict(data.getDensity().setValue(0.0)), verdict(data.getDensity().setValue(2700.0)),
                verdict(data.getSpecificHeat().setValue(0.0)));
    return 0;
});

static DemoStep gridConstraintSheet(111, "A grid constraint whose smallest cell stays below its largest", [] {
    GridConstraintDataSet data;
    // The minimum is switched on and the mesh is defined by its maximum size, so both sizes take
    // part in the check. The starting values keep the order the sheet demands, 0.002 below 0.01.
    data.getMinimumSizeSwitch().initialise(true);
    data.getMeshDefinition().modelInitialiseValue(true); // by maximum size
    data.getMinimumSize().initialise(0.002);
    data.getMaximumSize().initialise(0.01);
    data.updateEnabledStates();
    const NumericLimits<double>& bound = data.getMinimumSize().getLimits();
    std::printf("  minimum cell size %g m, maximum %g m: the minimum must stay below %g m (\"%s\")\n",
                data.getMinimumSize().getStoredValue(), data.getMaximumSize().getStoredValue(), bound.getMaximum(),
                bound.maximumMessage.c_str());
    // 0.01 equals the maximum and so tries the edge of a bound that the minimum must stay below;
    // 0.005 lies well inside it.
    for (double typed : {0.01, 0.005})
        std::printf("  a minimum of %g m is %s\n", typed, verdict(data.getMinimumSize().setValue(typed)));
    // Whether the minimum is still 0.002 or has become 0.005, a maximum of 0.001 would fall below
    // it.
    std::printf("  a maximum of %g m is %s\n", 0.001, verdict(data.getMaximumSize().setValue(0.001)));
    return 0;
});
