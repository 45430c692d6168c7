#include "DemoStep.h"

#include "datasets/attribute/ThermalDataSet.h"
#include "properties/PropertySheet.h"

#include <cstdio>
#include <string>

using namespace qardata;

namespace {

// The keyword a choice shows, as the host displays it.
std::string shown(const Property& p)
{
    std::string text;
    unsigned occurrence = 0;
    p.getDisplayString(text, occurrence);
    return text;
}

// The members of the attribute's tab, each marked when it takes edits.
void printTab(DataSet& data)
{
    PropertySheet sheet;
    data.fillPropertySheet(&sheet);
    std::string line;
    for (const Property* p : sheet.getGroups().front()->getMembers()) {
        if (p->getId() == AttributeDataSet::NameId)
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
        ThermalDataSet data(nullptr);
        const bool taken = data.getThermalModel().modelInitialiseValue(code);
        data.getPowerSpecification().modelInitialiseValue(code);
        data.getNameProperty()->initialise("Heat source");
        data.updateEnabledStates();
        std::printf("  model code %d shows %s%s:\n", code, shown(data.getThermalModel()).c_str(),
                    taken ? "" : " (not offered by this product: left unset)");
        printTab(data);
    }
    ThermalDataSet data(nullptr);
    data.getConductionPower().initialise(2.5);
    data.scalePower(2.0);
    std::printf("  a conduction power of 2.5 W scaled by 2: %s W\n", [&] {
        std::string text;
        unsigned occurrence = 0;
        data.getConductionPower().getDisplayString(text, occurrence);
        return text;
    }().c_str());
    return 0;
});
