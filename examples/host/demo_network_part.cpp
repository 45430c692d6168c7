#include "DemoNotifier.h"
#include "DemoStep.h"

#include "datasets/compact/CompactComponentDataSet.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/objects/DataChangeRecord.h"
#include "properties/NetworkLinkListener.h"
#include "properties/NumericValue.h"
#include "properties/StringNodeNameProperty.h"
#include "smartparts/GONetwork.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace qardata;

namespace {

std::string nodeText(std::int64_t id)
{
    return id < 0 ? std::string("(none)") : GONetwork::getNodeName(static_cast<std::uint64_t>(id));
}

std::string linkText(const NetworkLinkSpec& l)
{
    char value[32];
    std::snprintf(value, sizeof value, " %.1f K/W", static_cast<double>(l.value));
    return nodeText(GONetwork::nodeIdOf(l.fromNode, l.fromJunction)) + " - " +
           nodeText(GONetwork::nodeIdOf(l.toNode, l.toJunction)) + value;
}

// The host's side of the part's sheet: it hears of every junction change
// and, as the sheet's object, of every link.
class Host : public DemoNotifier {
public:
    void junctionNodeAdded(PRJEntity*, unsigned junction, double) override
    {
        std::printf("  host: junction %u added\n", junction);
    }
};

class Listener : public PRJAssembly, public NetworkLinkListener {
public:
    void linkAdded(const qarserial&, const NetworkLinkSpec& l) override
    {
        std::printf("  listener: link added   %s\n", linkText(l).c_str());
    }
    void linkChanged(const qarserial&, const NetworkLinkSpec& l) override
    {
        std::printf("  listener: link changed %s\n", linkText(l).c_str());
    }
    void linkRemoved(const qarserial&, const NetworkLinkSpec& l) override
    {
        std::printf("  listener: link removed %s\n", linkText(l).c_str());
    }
};

// One edit of the part's sheet, as the host makes it: fill the edited and
// the old sheet, let the edit change the edited one, apply.
template <class Edit>
void editSheet(GONetwork& part, Host& host, Listener& listener, Edit edit,
               std::vector<CCResistanceRow>* removedRows = nullptr)
{
    CompactComponentDataSet next(&host);
    CompactComponentDataSet old(&host);
    next.setObject(&listener);
    old.setObject(&listener);
    part.getData(&next);
    part.getData(&old);
    edit(next);
    DataChangeRecord change;
    part.setData(&next, &old, change);
    if (removedRows)
        *removedRows = old.getNetworkData().resistanceRows;
}

// The user enters a resistance in the general table: the empty row the
// table offers, or a new row at its end.
void enterLink(GONetwork& part, Host& host, Listener& listener, std::int64_t from, std::int64_t to, double r)
{
    editSheet(part, host, listener, [&](CompactComponentDataSet& sheet) {
        TableProperty& table = sheet.getNetworkData().generalResistanceTable;
        TableRow* row = nullptr;
        if (part.getPendingRow()) {
            row = table.getRow(table.getNumberOfRows() - 1);
            table.markRowChanged(table.getNumberOfRows() - 1);
        } else {
            row = table.appendRowAtEnd();
        }
        dynamic_cast<StringNodeNameProperty*>((*row)[0])->setNode(&part, static_cast<std::uint64_t>(from));
        dynamic_cast<StringNodeNameProperty*>((*row)[1])->setNode(&part, static_cast<std::uint64_t>(to));
        dynamic_cast<NumericValue<double>*>((*row)[2])->setValue(r);
    });
}

void printPresent(const GONetwork& part)
{
    std::string line;
    for (std::uint64_t id : part.getPresentNodeIds())
        line += " " + std::to_string(id);
    std::printf("  nodes of the package:%s (table allows %llu rows)\n", line.c_str(),
                static_cast<unsigned long long>(part.getMaxResistanceRows()));
}

} // namespace

static DemoStep networkPart(500, "A compact network package: links through the table, pruned by a package edit", [] {
    // A peripheral package, flat top, quad leads at half height, two lead
    // and two side nodes, in the general model.
    GONetworkRecord r;
    r.modelType = 1;
    r.packageType = 1;
    r.topStyle = 0;
    r.leadsInterconnect = 0;
    r.numberOfLeadsNodes = 2;
    r.numberOfSideNodes = 2;
    r.bodyLengthX0 = r.bodyWidthY0 = 0.012f;
    r.topCoreLengthX0 = r.topCoreWidthY0 = 0.006f;
    r.bottomCoreLengthX0 = r.bottomCoreWidthY0 = 0.006f;
    r.topLayerThicknessZ0 = r.middleLayerThicknessZ0 = r.bottomLayerThicknessZ0 = 0.0005f;
    r.xoExtent = r.yoExtent = 0.001f;
    GONetwork part(r, nullptr);
    part.setName("U1");
    Host host;
    Listener listener;

    // Two more junctions through the junction table.
    for (std::uint64_t j = 1; j <= 2; ++j)
        editSheet(part, host, listener, [&](CompactComponentDataSet& sheet) {
            TableRow* row = sheet.getModelData().junctionPowerTable.appendRowAtEnd();
            dynamic_cast<NumericValue<double>*>((*row)[1])->setValue(0.5 * static_cast<double>(j));
        });
    std::printf("  %s: %llu junctions, %.2f W, valid %u\n", part.getName(),
                static_cast<unsigned long long>(part.getNodeCount()), part.getTotalPower(), part.isValid());
    printPresent(part);

    enterLink(part, host, listener, 17, 1, 12.0);
    enterLink(part, host, listener, 17, 7, 30.0);
    enterLink(part, host, listener, 18, 8, 25.0);
    enterLink(part, host, listener, 19, 10, 40.0);

    // Quad leads at full height on a flat top leave the package no side or
    // end node: the links there go, and the old sheet keeps them for undo.
    std::vector<CCResistanceRow> removed;
    std::printf("  the user chooses quad leads at full height\n");
    editSheet(
        part, host, listener,
        [](CompactComponentDataSet& sheet) { sheet.getLeadsData().leadsInterconnect.setValue(1); }, &removed);
    for (const CCResistanceRow& row : removed)
        std::printf("  removed row kept for undo: %s - %s %.1f K/W\n",
                    nodeText(static_cast<std::int64_t>(row.getFromNode())).c_str(),
                    nodeText(static_cast<std::int64_t>(row.getToNode())).c_str(), row.getResistance());
    printPresent(part);

    // A raised core leaves no room for full-height leads: the part takes
    // the half-height leads of the same sides.
    std::printf("  the user switches to a raised core\n");
    editSheet(part, host, listener,
              [](CompactComponentDataSet& sheet) { sheet.getModelData().topStyle.setValue(1); });
    std::vector<CCResistanceRow> rows;
    part.getLinkRows(rows);
    std::printf("  leads now %s, %zu links remain, valid %u\n",
                part.getPackageRecord().leadsInterconnect == 0 ? "quad at half height" : "unchanged", rows.size(),
                part.isValid());
    printPresent(part);
    return 0;
});
