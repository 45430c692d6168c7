#ifndef QARCORE_DATASETS_COMPACT_COMPACTCOMPONENTNETWORKDATA_H
#define QARCORE_DATASETS_COMPACT_COMPACTCOMPONENTNETWORKDATA_H

#include "datasets/compact/CompactComponentData.h"
#include "properties/CCResistanceRow.h"
#include "properties/TableProperty.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qardata {

class Group;
class ResistanceUnit;
class StringNodeProviderInterface;
class UnitProxy;

// The thermal resistances of a compact component: for the two-resistor
// model the junction-to-top and junction-to-bottom pair, for the general
// model any number of resistances between nodes the part names. The part
// fills both tables and also keeps here the resistance records it reads
// back as the rows to restore.
class CompactComponentNetworkData : public CompactComponentData {
public:
    enum Id : unsigned { TwoResistorTableId = 185, GeneralTableId = 186 };
    enum TwoResistorRow : unsigned { TopRow = 0, BottomRow = 1 };

    CompactComponentNetworkData(CompactComponentDataSet& owner, ResistanceUnit* unit, UnitProxy* resistance);
    ~CompactComponentNetworkData();

    // Appends the resistance unit and the valid tables; the group is not
    // emptied.
    void fillGroup(Group& group);
    // Marks the two resistor values edited; rows not there yet are skipped.
    void setAllModified();
    void refreshDependentProperties();

    void setTwoResistorValues(double top, double bottom);
    void addTwoResistorRow(double resistance, const std::string& toNode);
    bool getModifiedTopResistance(double& value) const { return getModifiedTwoResistorValue(TopRow, value); }
    bool getModifiedBottomResistance(double& value) const { return getModifiedTwoResistorValue(BottomRow, value); }
    void setTopResistance(double value) { setTwoResistorValue(TopRow, value); }
    void setBottomResistance(double value) { setTwoResistorValue(BottomRow, value); }
    // The two-resistor row accessors do nothing (false) for a row the table
    // does not hold.
    bool getModifiedTwoResistorValue(unsigned row, double& value) const;
    void setTwoResistorValue(unsigned row, double value);
    void markTwoResistorValueModified(unsigned row);

    // Replaces the general rows by the records and, when given, a copy of
    // the extra (unfinished) record, then allows the given number of rows.
    void setGeneralRows(const std::vector<CCResistanceRow>& records, const CCResistanceRow* extra,
                        StringNodeProviderInterface* provider, std::uint64_t maximumRows);
    // As setGeneralRows, then the row at the index becomes the current edit
    // (added or changed). An index past the rows records nothing: false.
    bool replaceGeneralRows(const std::vector<CCResistanceRow>& records, const CCResistanceRow* extra,
                            StringNodeProviderInterface* provider, std::uint64_t maximumRows, std::uint64_t index,
                            bool added);
    // Appends a row; like the junction table, it records the inverse edit
    // (a removal) for the part's earlier sheet.
    void appendGeneralRow(std::uint64_t fromNode, std::uint64_t toNode, double resistance,
                          StringNodeProviderInterface* provider);
    void fillGeneralRow(const CCResistanceRow& record, TableRow& row, StringNodeProviderInterface* provider);
    void recordGeneralRowAdded(std::uint64_t index);
    bool getGeneralTableEdit(TableRow*& row, std::uint64_t& index, unsigned& kind) const;
    void getGeneralRows(std::vector<CCResistanceRow>& records) const;
    TableRow* getGeneralRow(std::uint64_t index) const { return generalResistanceTable.getRow(index); }
    void setResistanceRows(const CCResistanceRow& record) { resistanceRows.push_back(record); }

    ResistanceUnit* resistanceUnit;
    TableProperty twoRResistanceTable;
    TableProperty generalResistanceTable;
    std::vector<CCResistanceRow> resistanceRows;
};

} // namespace qardata

#endif
