/*
 * Fills a compact component's sheet as a network part would, then reads it back as a host would.
 * Model data and resistance rows go in first, the dependent properties are refreshed, and only
 * then are the groups, table states and node choices printed. The node provider gives names to the
 * numeric ids that the rows carry. The step passes when the resistance rows come back unchanged in
 * number and in the value of the second one.
 */
#include "DemoStep.h"

#include "datasets/compact/CompactComponentDataSet.h"
#include "properties/Group.h"
#include "properties/PropertySheet.h"
#include "properties/StringNodeNameProperty.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace qardata;

namespace {

// The nodes of a small compact network, as its part would name them.
class NetworkNodes : public StringNodeProviderInterface {
public:
    // Appends to the list without clearing it. Ids start at 1, so Junction1 is 1, Top 2, Bottom 3
    // and Leads 4, and the resistance rows below must use the same numbering.
    void getStringNodes(std::vector<StringNode>& nodes, std::uint64_t, unsigned) override
    {
        static const char* const names[] = {"Junction1", "Top", "Bottom", "Leads"};
        for (std::uint64_t id = 0; id < 4; ++id)
            nodes.push_back({names[id], id + 1, false});
    }
};

const char* state(const Property& p) { return p.isEnabled() ? "enabled" : "disabled"; }

} // namespace

static DemoStep compactSheet(134, "A compact component switched to the general model, with three resistances", [] {
    CompactComponentDataSet sheet(nullptr);
    NetworkNodes nodes;
    CompactComponentModelData& model = sheet.getModelData();

    // What the network part writes when it fills the sheet: a general
    // model with leads, one junction, and its resistances.
    model.modelType.initialise(1);
    model.packageType.initialise(1);
    model.setJunctionPowerRows({CCJunctionPowerRow(1, 2.5)}, &nodes);
    // A row holds from-node, to-node and resistance in K/W: {1, 3, 12.5} links Junction1 to
    // Bottom.
    const std::vector<CCResistanceRow> resistances = {{1, 2, 4.0}, {1, 3, 12.5}, {1, 4, 8.0}};
    sheet.getNetworkData().setGeneralRows(resistances, nullptr, &nodes, 6);
    sheet.getNetworkData().setTwoResistorValues(5.0, 15.0);
    // Comes after the values are in place, because the enabled states printed below depend on
    // them.
    sheet.refreshDependentProperties();

    PropertySheet tabs;
    sheet.fillPropertySheet(&tabs);
    for (std::size_t i = 0; i < 5; ++i) {
        Group* g = tabs.getGroups()[i];
        std::printf("  [CompactComponent] %-14s %-8s %zu entries\n", g->getName().c_str(), state(*g),
                    g->getMembers().size());
    }
    std::printf("  two-resistor table %s, general table %s\n", state(sheet.getNetworkData().twoRResistanceTable),
                state(sheet.getNetworkData().generalResistanceTable));

    // The host opens the first row's from-node list.
    TableRow* first = sheet.getNetworkData().getGeneralRow(0);
    unsigned selected = 0;
    std::vector<std::string> names;
    dynamic_cast<StringNodeNameProperty*>((*first)[0])->getChoices(selected, names);
    std::printf("  row 1 from-node shows \"%s\"\n", names.empty() ? "-" : names[0].c_str());

    std::vector<CCResistanceRow> back;
    sheet.getNetworkData().getGeneralRows(back);
    for (const CCResistanceRow& r : back)
        std::printf("  resistance node %llu -> node %llu: %g K/W\n", static_cast<unsigned long long>(r.getFromNode()),
                    static_cast<unsigned long long>(r.getToNode()), r.getResistance());
    // Checking 12.5 as well as the count catches rows that return in another order or with altered
    // values.
    return back.size() == resistances.size() && back[1].getResistance() == 12.5 ? 0 : 1;
});
