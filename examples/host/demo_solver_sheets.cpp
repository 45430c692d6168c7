/*
 * Registers two steps that fill settings sheets without a user interface and print the resulting
 * rows. The first prepares a project, takes the variables it solves for and offers them to a
 * variable-control sheet, which puts its rows in a group owned by the step. The second picks a
 * preset by its displayed name and expands it into sizes for each axis.
 */
#include "DemoStep.h"
#include "DemoText.h"

#include "datasets/solver/GridConstraintPropertyList.h"
#include "datasets/solver/SystemGridDataSet.h"
#include "datasets/solver/VariableControlDataSet.h"
#include "model/attributes/PRJFluidP.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/VariableControlHelper.h"
#include "properties/Group.h"
#include "properties/SplitterProperty.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace qardata;

static DemoStep variableControl(130, "The variable-control sheet of a new project, temperature selected", [] {
    // A project of every product's features.
    Project project(0xFFFFFFFFu);
    // Air in the domain of a flow and heat model: the project now solves
    // pressure, velocities and temperature.
    PRJModelData::Record model = project.getPRJModelData()->record();
    model.setInt32(PRJModelData::SolutionType, 0);
    // model is a local copy of the record, so the changed solution type reaches the project only
    // through this call.
    project.getPRJModelData()->setData(model);
    auto air = std::make_unique<PRJFluidP>();
    air->setName("Air");
    qarserial airSerial;
    // The serial has to be taken before the move below, which leaves air null.
    air->getSerial(airSerial);
    project.getAttributeLists()->add(std::move(air));
    if (project.setDomainFluid(airSerial) != 1) return 1;

    std::vector<std::int32_t> ids;
    project.getVariableControl()->collectInitialValueVariables(ids);

    // The dialog's tab only refers to the rows; the sheet owns them.
    LogicalGroup dialog("solverControl", "SolverControl", 1);
    // The sheet receives the address of dialog, so dialog is declared first and outlives it.
    VariableControlDataSet sheet(nullptr, &dialog, nullptr);
    sheet.getVariableChoice().setAvailableVariables(std::vector<unsigned>(ids.begin(), ids.end()));
    // Id 7 is temperature. The choice, the field and the setter all get the same id before the
    // sheet is filled, so they agree on the variable.
    sheet.getVariableChoice().modelInitialiseValue(7);
    sheet.currentVariable = 7;
    sheet.setCurrentVariable(7);
    sheet.fillPropertySheet(nullptr);

    std::printf("  variables offered:");
    for (const EnumValueItem& item : *sheet.getVariableChoice().getItems()) std::printf(" %s", item.keyword.c_str());
    std::printf("\n  rows of the sheet: %zu, enabled rows of \"%s\":\n", dialog.getMembers().size(),
                shown(sheet.getVariableChoice()).c_str());
    for (Property* row : dialog.getMembers()) {
        // Disabled rows and rows of other variables are skipped here, although the row count
        // printed above includes them.
        if (!row->isEnabled() || row->getSecondName() != "temperature") continue;
        // A splitter is a heading between rows, so only its name is printed, with no id or value.
        if (dynamic_cast<SplitterProperty*>(row))
            std::printf("    -- %s --\n", row->getName().c_str());
        else
            std::printf("    %-26s id %u  %s\n", row->getName().c_str(), row->getId(), shown(*row).c_str());
    }
    return 0;
});

static DemoStep systemGrid(131, "A fine preset on the system grid sheet, per axis", [] {
    SystemGridDataSet sheet;
    sheet.updateEnabledStates();
    // The host's pick, then what the grid-smoothing record's apply does
    // with it first: every axis scaled by the domain's extent along it.
    if (!sheet.getPresetAction().setFromDisplayString("fine", 0)) return 1;
    // Domain lengths in metres along x, y and z, in the order the axes are numbered.
    const double extents[] = {0.5, 0.3, 0.2};
    if (!sheet.expandEditedPreset(extents)) return 1;
    std::printf("  direction %s, smoothing %s, version %s\n", shown(sheet.getDirection()).c_str(),
                shown(sheet.getSmoothingOn()).c_str(), shown(sheet.getVersion()).c_str());
    const char* axes = "xyz";
    // The sheet numbers its axes from 1 while the arrays start at 0, hence the axis - 1: axis 2
    // prints as y with extent 0.3.
    for (unsigned axis = 1; axis <= 3; ++axis) {
        GridConstraintPropertyList& list = *sheet.getList(axis);
        std::printf("  %c (extent %.1f m): %s, minimum size %.6g m, at least %.0f cells, maximum size %.6g m, "
                    "smoothing %.0f\n",
                    axes[axis - 1], extents[axis - 1], shown(list.getSizeChoice()).c_str(),
                    list.getMinimumSize().getStoredValue(), list.getMinimumNumber().getStoredValue(),
                    list.getMaximumSize().getStoredValue(), list.getSmoothingValue().getStoredValue());
    }
    return 0;
});
