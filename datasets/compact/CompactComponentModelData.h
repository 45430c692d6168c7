#ifndef QARCORE_DATASETS_COMPACT_COMPACTCOMPONENTMODELDATA_H
#define QARCORE_DATASETS_COMPACT_COMPACTCOMPONENTMODELDATA_H

#include "datasets/compact/CompactComponentData.h"
#include "properties/AttachmentProperty.h"
#include "properties/NumericValue.h"
#include "properties/StringNodeNameProperty.h"
#include "properties/TableProperty.h"
#include "properties/Value.h"
#include "properties/enums/CompactComponentEnums.h"

#include <cstdint>
#include <vector>

namespace qardata {

class Group;
class PowerUnit;
class Property;
class StringNodeProviderInterface;
class UnitProxy;

// The model choices of a compact component: a two-resistor or a general
// network, the package and its top, an underfill with its standoff, the
// radiation switch and the power of each junction. The model type decides
// which other parts of the sheet apply.
class CompactComponentModelData : public CompactComponentData {
public:
    enum Id : unsigned {
        PackageTypeId = 149,
        ModelTypeId = 150,
        RadiationOnId = 151,
        TopStyleId = 152,
        JunctionPowerId = 153,
        StandoffThicknessId = 154,
        UnderfillMaterialId = 155,
        JunctionPowerTableId = 156,
        DisplayedJunctionId = 157
    };
    // The rows a junction table may grow to once the part has filled it.
    static constexpr std::uint64_t kMaximumJunctionRows = 20;

    CompactComponentModelData(CompactComponentDataSet& owner, AttributeNotifierInterface* notifier,
                              UnitProxy* length, PowerUnit* powerUnit, UnitProxy* power);
    ~CompactComponentModelData();

    // Appends the valid members in sheet order; the group is not emptied.
    void fillGroup(Group& group);
    // Gives the package type and model type indices and enables what the
    // model type needs.
    void refreshDependentProperties(unsigned& packageType, unsigned& modelType);
    void limitStandoffThickness(bool limit);
    // Multiplies every junction row's power and marks it edited. A factor
    // that is negative or not a number, or a product that overflows, would
    // leave powers below the cells' own minimum: then nothing is scaled.
    // Returns whether the powers were scaled.
    bool scalePower(double factor);

    void setJunctionPowerRows(const std::vector<CCJunctionPowerRow>& rows, StringNodeProviderInterface* provider);
    // As setJunctionPowerRows, then the row at the index becomes the table's
    // current edit (added or changed). An index past the rows records
    // nothing and leaves the table's state as set: false.
    bool replaceJunctionPowerRows(const std::vector<CCJunctionPowerRow>& rows, StringNodeProviderInterface* provider,
                                  std::uint64_t index, bool added);
    void getJunctionPowerRows(std::vector<CCJunctionPowerRow>& rows) const;
    // Appends a row for the next junction (numbered from 1) with no power.
    // The edit it records is the inverse (a removal), which is what the
    // part's earlier sheet keeps to undo the addition by; the part records
    // the addition itself with recordLastJunctionRowAdded.
    void appendJunctionPowerRow(StringNodeProviderInterface* provider);
    void recordLastJunctionRowAdded();
    // Drops the table's last row, if any; no edit is recorded.
    void removeLastJunctionPowerRow();
    bool getJunctionTableEdit(TableRow*& row, std::uint64_t& index, unsigned& kind);
    void fillJunctionPowerRow(const CCJunctionPowerRow& record, TableRow& row, StringNodeProviderInterface* provider);

    bool isGeneralModel() const { return modelType.modelGetValue() != 0; }
    bool isPeripheral() const { return packageType.modelGetValue() == 1; }
    bool isRaisedCore() const { return topStyle.modelGetValue() == 1; }
    bool hasUnderfill() const { return underfillMaterial.getAttachment() != nullptr; }

    static void getFindPropertyList(std::vector<Property*>& list, AttributeNotifierInterface* notifier);

    CCPackageTypeEnum packageType;
    CCTopStyleEnum topStyle;
    CCNetworkTypeEnum modelType;
    AttachmentProperty underfillMaterial;
    NumericValue<double> standoffThickness;
    Value<bool> radiationOn;
    NumericValue<double> junctionPower;
    TableProperty junctionPowerTable;
    PowerUnit* powerUnit;
    StringNodeNameProperty displayedJunction;
    // Set by the part on the sheet whose junction rows it has just rebuilt.
    bool rowsReplaced = false;
};

} // namespace qardata

#endif
