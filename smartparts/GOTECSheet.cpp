// The cooler's property sheet: sizes, units, operating current, ceramics
// and the two blocks of performance data.
#include "datasets/object/TECDataSet.h"
#include "datasets/object/TECHotSideData.h"
#include "model/objects/DataChangeRecord.h"
#include "smartparts/GOTEC.h"
#include "model/project/ProjectAttributeKinds.h"

namespace tec = tecrecord;
using qardata::TECDataSet;
using qardata::TECHotSideData;

namespace {

using projectattributes::materialKind;

// The sheet's six unit choices in the order they are filled and applied.
struct UnitRow {
    // A function rather than a member pointer, because the length unit is a plain field of the
    // sheet while the other five are reached through getters.
    qardata::UnitEnum& (*get)(TECDataSet&);
    // Byte offset of the unit's index in the record.
    std::size_t at;
};
// getData and setData both walk this table, so a unit added here is filled and applied without
// further code.
const UnitRow unitRows[] = {
    {[](TECDataSet& s) -> qardata::UnitEnum& { return s.getCurrentUnit(); }, tec::CurrentUnit},
    {[](TECDataSet& s) -> qardata::UnitEnum& { return s.sizeLengthUnit; }, tec::LengthUnit},
    {[](TECDataSet& s) -> qardata::UnitEnum& { return s.getPowerUnit(); }, tec::PowerUnit},
    {[](TECDataSet& s) -> qardata::UnitEnum& { return s.getTemperatureUnit(); }, tec::TemperatureUnit},
    {[](TECDataSet& s) -> qardata::UnitEnum& { return s.getTemperatureDifferenceUnit(); },
     tec::TemperatureDifferenceUnit},
    {[](TECDataSet& s) -> qardata::UnitEnum& { return s.getVoltageUnit(); }, tec::VoltageUnit},
};

// A block's five values, at their record offsets from the block's first.
constexpr TECHotSideData::Offset blockValues[] = {TECHotSideData::HotSideTemperature, TECHotSideData::PowerMax,
                                                  TECHotSideData::DeltaTempMax, TECHotSideData::CurrentMax,
                                                  TECHotSideData::VoltageMax};

// The block number picks the table and the enumerator is the index into it, so both tables must
// keep the order of the enumerators' numeric values. Index 1 gives byte 104 for block 1 and byte
// 136 for block 2. Any block number other than 1 selects the second block.
std::size_t blockOffset(std::size_t first, TECHotSideData::Offset which) {
    static const std::size_t one[] = {tec::HotSideTemperature1, tec::PowerMax1, tec::DeltaTempMax1,
                                      tec::CurrentMax1, tec::VoltageMax1};
    static const std::size_t two[] = {tec::HotSideTemperature2, tec::PowerMax2, tec::DeltaTempMax2,
                                      tec::CurrentMax2, tec::VoltageMax2};
    return (first == 1 ? one : two)[which];
}

// Moves one edited value into the record and returns whether it did. The record's old value goes
// to the previous sheet before it is overwritten, so that sheet ends up holding what is needed to
// go back. An untouched value leaves both the record and the previous sheet as they were.
bool takeDouble(qardata::Value<double>& edited, qardata::Value<double>& previous, TECRecord& r, std::size_t at) {
    double v = 0.0;
    if (!edited.getModifiedValue(v)) return false;
    previous.setModifiedValue(r.getDouble(at));
    r.setDouble(at, v);
    return true;
}

// The same exchange for a unit index. Only the index changes: the record's doubles are in base
// units and need no conversion when another unit is chosen.
bool takeUnit(qardata::Value<unsigned>& edited, qardata::Value<unsigned>& previous, TECRecord& r, std::size_t at) {
    unsigned v = 0;
    if (!edited.getModifiedValue(v)) return false;
    previous.setModifiedValue(r.getUInt32(at));
    r.setUInt32(at, v);
    return true;
}

// The order tests handed to applyHotSide. Both are strict, so two equal hot-side temperatures fail
// either one.
bool lower(double value, double other) { return value < other; }
bool higher(double value, double other) { return value > other; }

} // namespace

void GOTEC::hideFaceAttachments(qardata::LocationDataSet& sheet) const {
    sheet.getAttachments().invalidateXYFaceAttachments();
}

// Takes the general location sheet so that it serves the cooler's own sheet as well as a plain
// one. The general size is switched off because the cooler's extents are shown through
// constructionSize, from the record.
void GOTEC::hideUnusedProperties(qardata::LocationDataSet& sheet) const {
    sheet.size.setValid(false);
    sheet.collapse.setValid(false);
    hideFaceAttachments(sheet);
    qardata::AttachmentDataSet& attachments = sheet.getAttachments();
    attachments.invalidateMaterialAttachment();
    attachments.invalidateThermalAttachment();
    attachments.invalidateSurfaceExchangeAttachment();
}

// Shared by both blocks; the block number only selects the offsets of the five values, while the
// units come from the same record fields for either block.
void GOTEC::fillHotSide(TECHotSideData& block, std::size_t first) const {
    // The block shows its values in the sheet's units; its own temperature
    // difference choice is left as it is.
    block.currentUnit.initialise(record_.getUInt32(tec::CurrentUnit));
    block.powerUnit.initialise(record_.getUInt32(tec::PowerUnit));
    block.temperatureUnit.initialise(record_.getUInt32(tec::TemperatureUnit));
    block.voltageUnit.initialise(record_.getUInt32(tec::VoltageUnit));
    for (TECHotSideData::Offset which : blockValues) block.value(which).initialise(record_.getDouble(blockOffset(first, which)));
}

void GOTEC::fillHotSide1Data(TECDataSet& sheet) const { fillHotSide(sheet.getHotSide1(), 1); }

void GOTEC::fillHotSide2Data(TECDataSet& sheet) const { fillHotSide(sheet.getHotSide2(), 2); }

// Fills a sheet from the record. The cooler's own sheet is tested first because it also passes as
// a location sheet, and the second branch would only hide properties. The base's fill follows
// whichever branch ran, also for a data set of neither type.
void GOTEC::getData(qardata::DataSet* dataSet) {
    if (auto* sheet = dynamic_cast<TECDataSet*>(dataSet)) {
        hideUnusedProperties(*sheet);
        for (const UnitRow& row : unitRows) row.get(*sheet).initialise(record_.getUInt32(row.at));
        const std::size_t sizes[3] = {tec::SizeX, tec::SizeY, tec::SizeZ};
        // A size member can be null and is then passed over.
        for (unsigned i = 0; i < 3; ++i)
            if (qardata::NumericValue<double>* size = sheet->constructionSize.getMember(i))
                size->initialise(record_.getDouble(sizes[i]));
        sheet->operationalCurrent.initialise(record_.getDouble(tec::OperationalCurrent));
        sheet->ceramicThickness.initialise(record_.getDouble(tec::CeramicThickness));
        sheet->ceramicMaterial.initialiseAttachment(getMaterial());
        fillHotSide1Data(*sheet);
        fillHotSide2Data(*sheet);
        sheet->refreshLimits();
    } else if (auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet)) {
        hideUnusedProperties(*location);
    }
    PRJTransfObj::getData(dataSet);
}

// Writes one edited block into the record. The record has one set of units for both blocks, so a
// unit edited here replaces what the sheet's own rows or an earlier block stored, and the previous
// block receives the index held just before that.
void GOTEC::applyHotSide(TECHotSideData& edited, TECHotSideData& previous, std::size_t first,
                         bool (*inOrder)(double, double), qardata::DataChangeRecord& change) {
    takeUnit(edited.currentUnit, previous.currentUnit, record_, tec::CurrentUnit);
    takeUnit(edited.powerUnit, previous.powerUnit, record_, tec::PowerUnit);
    takeUnit(edited.temperatureUnit, previous.temperatureUnit, record_, tec::TemperatureUnit);
    takeUnit(edited.temperatureDifferenceUnit, previous.temperatureDifferenceUnit, record_,
             tec::TemperatureDifferenceUnit);
    takeUnit(edited.voltageUnit, previous.voltageUnit, record_, tec::VoltageUnit);
    // A hot-side temperature that would put the blocks out of order is
    // dropped.
    const std::size_t other = first == 1 ? tec::HotSideTemperature2 : tec::HotSideTemperature1;
    double temperature = 0.0;
    // The edit is compared with the other block's temperature as the record holds it now. With 300
    // and 320 stored, 310 for block 1 passes because 310 < 320, while 320 or 325 is dropped and
    // 300 stays.
    if (edited.value(TECHotSideData::HotSideTemperature).getModifiedValue(temperature) &&
        inOrder(temperature, record_.getDouble(other))) {
        takeDouble(edited.value(TECHotSideData::HotSideTemperature), previous.value(TECHotSideData::HotSideTemperature),
                   record_, blockOffset(first, TECHotSideData::HotSideTemperature));
        change.setValuesChanged();
    }
    for (TECHotSideData::Offset which : blockValues) {
        // The temperature must be skipped here, or a value rejected by the order test above would
        // be written after all.
        if (which == TECHotSideData::HotSideTemperature) continue;
        if (takeDouble(edited.value(which), previous.value(which), record_, blockOffset(first, which)))
            change.setValuesChanged();
    }
}

// Block 1 must stay strictly below block 2's stored temperature.
void GOTEC::applyHotSide1Data(TECDataSet& edited, TECDataSet& previous, qardata::DataChangeRecord& change) {
    applyHotSide(edited.getHotSide1(), previous.getHotSide1(), 1, &lower, change);
}

// Block 2 must stay strictly above block 1's temperature, which the call for block 1 may just have
// changed.
void GOTEC::applyHotSide2Data(TECDataSet& edited, TECDataSet& previous, qardata::DataChangeRecord& change) {
    applyHotSide(edited.getHotSide2(), previous.getHotSide2(), 2, &higher, change);
}

// Applies the edited sheet to the record and leaves the replaced values in the old sheet. Both
// sheets have to be cooler sheets for the record to be touched.
void GOTEC::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& change) {
    auto* edited = dynamic_cast<TECDataSet*>(newSet);
    auto* previous = dynamic_cast<TECDataSet*>(oldSet);
    if (edited && previous) {
        for (const UnitRow& row : unitRows)
            if (takeUnit(row.get(*edited), row.get(*previous), record_, row.at)) change.setValuesChanged();
        hideFaceAttachments(*edited);
        hideFaceAttachments(*previous);
        const std::size_t sizes[3] = {tec::SizeX, tec::SizeY, tec::SizeZ};
        for (unsigned i = 0; i < 3; ++i) {
            qardata::NumericValue<double>* e = edited->constructionSize.getMember(i);
            qardata::NumericValue<double>* p = previous->constructionSize.getMember(i);
            // The exchange stands last in the condition, so nothing is written unless both sheets
            // have the member. A new extent alters the geometry and is reported as a model change,
            // whereas the other numbers count as value changes.
            if (e && p && takeDouble(*e, *p, record_, sizes[i])) change.setModelChanged();
        }
        if (takeDouble(edited->operationalCurrent, previous->operationalCurrent, record_, tec::OperationalCurrent))
            change.setValuesChanged();
        if (takeDouble(edited->ceramicThickness, previous->ceramicThickness, record_, tec::CeramicThickness))
            change.setValuesChanged();
        PRJProperty* chosen = nullptr;
        if (edited->ceramicMaterial.getModifiedAttachment(chosen)) {
            // The old ceramic has to be saved before the dispatch below replaces it.
            previous->ceramicMaterial.setAttachment(getCeramicMaterial());
            dispatchAttach(chosen, materialKind, edited->getAttachments().getAttributeNotifier(), 0);
            change.addChangedAttributeType(materialKind);
        }
        // Block 1 goes first, so block 2's order test sees the first temperature as already
        // updated.
        applyHotSide1Data(*edited, *previous, change);
        applyHotSide2Data(*edited, *previous, change);
    } else {
        // A plain location sheet carries no cooler data; its face attachments are hidden and the
        // rest is left to the base.
        auto* editedLocation = dynamic_cast<qardata::LocationDataSet*>(newSet);
        auto* previousLocation = dynamic_cast<qardata::LocationDataSet*>(oldSet);
        if (editedLocation && previousLocation) {
            hideFaceAttachments(*editedLocation);
            hideFaceAttachments(*previousLocation);
        }
    }
    GOGenericObject::setData(newSet, oldSet, change);
}
