/*
 * Fills thermal and source data sets without a host or a project and prints what their tabs show.
 * Each step sets the values first, then updates the enabled states, and only then prints, because
 * the printed brackets reflect those states. printTab does the listing for both. The steps return
 * 0 whatever they print, so their output has to be read to judge them.
 */
#include "DemoStep.h"
#include "DemoText.h"

#include "datasets/attribute/SourceDataSet.h"
#include "datasets/attribute/ThermalDataSet.h"
#include "properties/PropertySheet.h"

#include <cstdio>
#include <string>

using namespace qardata;

namespace {

// The members of the attribute's tab, each marked when it takes edits; with
// a quantity name, only the members of that quantity's entry.
void printTab(DataSet& data, const std::string& quantity = "")
{
    PropertySheet sheet;
    data.fillPropertySheet(&sheet);
    std::string line;
    // Only the first group is listed, so the data set must have added at least one to the sheet.
    for (const Property* p : sheet.getGroups().front()->getMembers()) {
        // The name is always left out. With a quantity, a member stays if its second name is that
        // quantity; the power-temperature chart stays regardless of its second name.
        if (p->getId() == AttributeDataSet::NameId || (!quantity.empty() && p->getSecondName() != quantity &&
                                                       p->getName() != "powerTemperatureChart"))
            continue;
        line += p->isEnabled() ? " [" + p->getName() + "]" : " " + p->getName();
    }
    std::printf("   %s\n", line.c_str());
}

} // namespace

static DemoStep thermalSheet(100, "A thermal sheet opens the values of its thermal model", [] {
    // The model codes of a thermal attribute: conduction, fixed temperature,
    // fixed heat flow as a total power and per area, Joule heating.
    const int codes[] = {0, 1, 2, 3, 4};
    std::printf("  (in brackets: the properties the host lets the user edit)\n");
    for (int code : codes) {
        // A fresh data set for each code, so no value or state carries over from the model before.
        ThermalDataSet data(nullptr);
        // A refused code is still printed, with a note, since the result decides only the wording.
        const bool taken = data.getThermalModel().modelInitialiseValue(code);
        data.getPowerSpecification().modelInitialiseValue(code);
        data.getNameProperty()->initialise("Heat source");
        // Needed after the codes are set, as the brackets printed below come from the enabled
        // states.
        data.updateEnabledStates();
        std::printf("  model code %d shows %s%s:\n", code, shown(data.getThermalModel()).c_str(),
                    taken ? "" : " (not offered by this product: left unset)");
        printTab(data);
    }
    ThermalDataSet data(nullptr);
    data.getConductionPower().initialise(2.5);
    data.scalePower(2.0);
    std::printf("  a conduction power of 2.5 W scaled by 2: %s W\n", shown(data.getConductionPower()).c_str());
    return 0;
});

static DemoStep sourceSheet(101, "A source sheet without concentrations, scaled by 2", [] {
    // No host here: the sheet counts that as a model without concentrations.
    SourceDataSet data(nullptr);
    data.getNameProperty()->initialise("Board heat");
    SourceOptionData* temperature = data.getVariableSource(SourceDataSet::TemperatureIndex);
    temperature->activate.initialise(true);
    // The qualified name calls the base class's own initialise with the plain number, bypassing
    // any version in the option's class.
    temperature->option.Value<unsigned>::initialise(2);
    temperature->totalSource.initialise(12.5);
    data.getSourceType().initialise(SourceDataSet::TemperatureIndex);
    data.updateVariableSourceStates();
    std::printf("  entries:");
    for (const auto& entry : data.getEntries())
        std::printf(" %d %s (ids %u-%u);", entry.first, entry.second->activate.getSecondName().c_str(),
                    entry.second->activate.getId(), entry.second->transientAttribute.getId());
    std::printf("\n  the temperature entry as shown:\n");
    printTab(data, "temperature");
    // Printed before scalePower, because shown reads the value at the time of the call: 12.5
    // first, then the scaled value.
    std::printf("  total heat source %s W", shown(temperature->totalSource).c_str());
    data.scalePower(2.0);
    std::printf(", scaled by 2: %s W (%s)\n", shown(temperature->totalSource).c_str(),
                temperature->totalSource.getState() == StateEdited ? "edited" : "not edited");
    // A null pointer is the expected answer; any entry prints "wrong".
    std::printf("  an unknown solver variable has no entry: %s\n",
                data.getVariableSource(SourceProperty::mapValue(999)) ? "wrong" : "none");
    return 0;
});
