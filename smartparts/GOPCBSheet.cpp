/*
 * Moves the board's values between its record and the property sheet. getData() fills the sheet,
 * adding calculated summary figures and the mass range the materials allow. setData() writes
 * modified entries into the record, puts the earlier values into the old sheet, and collects
 * change flags. Row tables handle entries that map straight to a record field; composition, layers
 * and materials are handled by hand. Order matters in applying: a composition change can put
 * materials into the sheet's entries, which are read last, and validation follows once all values
 * are in place.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "datasets/pcb/PCBDataSet.h"
#include "model/assemblies/SheetHiding.h"
#include "model/attributes/PRJMaterialP.h"
#include "core/NearlyEqual.h"
#include "model/objects/DataChangeRecord.h"
#include "core/DisplayUnitRecord.h"
#include "properties/AttributeNotifierInterface.h"
#include "smartparts/GOPCB.h"
#include "smartparts/RecordSheetRows.h"

namespace pr = pcbrecord;
using qardata::DataChangeRecord;
using qardata::PCBConstructionData;
using qardata::PCBDataSet;
using qardata::PCBSummaryData;

namespace {

// Kind and level together name an attachment slot, so attaching and detaching a material must use
// the same pair.
const char* const materialKind = "material";
const char* const dielectricLevel = "dielectric";
const char* const conductorLevel = "conductor";
// What the host's resolver is asked for when a board starts to conduct:
// the board's object type and the role of the material (1 conductor, 2
// dielectric).
constexpr unsigned boardObjectType = 24;
constexpr unsigned conductorRole = 1;
constexpr unsigned dielectricRole = 2;
const char* const defaultConductor = "Copper (Pure)";
const char* const defaultDielectric = "FR4";
constexpr int materialType = 2;
// Positions of the host's unit preferences that the summary shows.
constexpr std::size_t lengthPreference = 0;
constexpr std::size_t powerPreference = 5;
constexpr std::size_t conductivityPreference = 18;
constexpr unsigned inclusiveBound = 2;

// The change flags of an entry: geometry (0) or values only (16).
enum Marks : unsigned { Geometry = 1u << 0, Values = 1u << 2 };

// The marks are bits, so a row may carry both; a row with neither changes no flag.
void mark(DataChangeRecord& changes, unsigned marks) {
    if (marks & Geometry) changes.setModelChanged();
    if (marks & Values) changes.setValuesChanged();
}

using Data = PCBConstructionData;
using recordsheet::FloatRow;
using recordsheet::UnitRow;

// The size entries with their units, in the order they are applied.
struct SizeRow {
    // Selects which half of the row is in use; the other half is left empty, so code walking the
    // table must test this before calling fill or apply.
    bool isUnit;
    UnitRow<Data> unit;
    FloatRow<Data> value;
};
const SizeRow sizeRows[] = {
    {false, {}, {QAR_SHEET_DOUBLE(Data, lengthX0), pr::lengthX0, Geometry}},
    {true, {QAR_SHEET_UNIT(Data, constructionLengthUnit), pr::constructionLengthUnit, Values}, {}},
    {false, {}, {QAR_SHEET_DOUBLE(Data, widthY0), pr::widthY0, Geometry}},
    {false, {}, {QAR_SHEET_DOUBLE(Data, thicknessZ0), pr::thicknessZ0, Geometry}},
    {true, {QAR_SHEET_UNIT(Data, thicknessUnit), pr::thicknessUnit, Values}, {}},
};
// The first row stores into compositionValue, the field that the conductor share and the board
// mass below use as well.
const FloatRow<Data> surfaceRows[] = {
    {QAR_SHEET_DOUBLE(Data, percentageHeatDissipatedDirectlyToAir), pr::compositionValue, Values},
    {QAR_SHEET_DOUBLE(Data, topRoughnessHeight), pr::topRoughnessHeight, Values},
    {QAR_SHEET_DOUBLE(Data, bottomRoughnessHeight), pr::bottomRoughnessHeight, Values},
};
// One field serves several entries and the composition mode gives it meaning: a stored 12 is 12
// percent conductor by volume, but a mass of 12 in a board defined by mass. When several of these
// entries are edited together, the one applied last stays: heat share, then conductor share, then
// mass.
const FloatRow<Data> conductorShareRow{QAR_SHEET_DOUBLE(Data, conductorByVolume), pr::compositionValue, Values};
const UnitRow<Data> massUnitRow{QAR_SHEET_UNIT(Data, massUnit), pr::boardMassUnit, Values};
const FloatRow<Data> massRow{QAR_SHEET_DOUBLE(Data, boardMass), pr::compositionValue, Values};

// The layer rows the record's count names, within the 32 rows there are.
int shownLayers(const PCBRecord& record) {
    // Filling and applying both use this bound, so a stored count above the available rows cannot
    // lead to a row that does not exist.
    return std::clamp(record.getInt32(pr::numberOfConductingLayers), 0, pr::maxLayers);
}

// Proposes a default material for an entry that the resolver can find.
void propose(qardata::AttachmentProperty& entry, qardata::AttachmentProperty& resolverOf, const char* name,
             unsigned role) {
    // The resolver may come from a different entry than the one being filled: the dielectric
    // default is looked up through the conductor's entry. Without a resolver or a match the entry
    // stays as it was. A match is put into the sheet, not attached to the board;
    // applyConstructionData() does that when it reads the material entries.
    AttributeNotifierInterface* resolver = resolverOf.getResolver();
    if (!resolver) return;
    if (PRJProperty* found = resolver->findAttributeByName(name, boardObjectType, role)) entry.setAttachment(found);
}

}  // namespace

// Takes away the general size, collapse and surface entries of a location sheet. The board's
// dimensions are edited through its own construction entries instead.
void GOPCB::invalidateAttachmentProperties(qardata::LocationDataSet& sheet) {
    using namespace sheethiding;
    sheet.getAttachments().invalidateFaceAttachments();
    hide(sheet, Size | Collapse, Thermal | Material | Surface | SurfaceExchange);
}

// Gives the lightest and heaviest board the two materials can form, all of one or all of the
// other. With densities 1900 and 8900 and a volume of 0.000016 the range is 0.0304 to 0.1424.
// Returns false, leaving both outputs untouched, unless the board is defined by mass and has both
// materials.
bool GOPCB::getBoardMassLimits(double& low, double& high) const {
    const PRJMaterialP* dielectric = getDielectricMaterial();
    const PRJMaterialP* conductor = getConductorMaterial();
    if (getCompositionMode() != pr::ByMass || !dielectric || !conductor) return false;
    const float d = dielectric->getDensity();
    const float c = conductor->getDensity();
    const float volume = getLengthX0() * getWidthY0() * getThicknessZ0();
    // The densities must differ by more than a ten-thousandth of their mean, 0.54 for 1900 and
    // 8900, because makeBoardMaterial() divides by that difference to turn mass into a fraction.
    // The negated comparison also rejects NaN.
    if (!(std::fabs(d - c) > (d + c) * 0.5f * 0.0001f)) return false;
    low = std::min(d, c) * volume;
    high = std::max(d, c) * volume;
    return true;
}

void GOPCB::fillConstructionData(PCBConstructionData& data) {
    for (const SizeRow& row : sizeRows) {
        if (row.isUnit)
            row.unit.fill(data, record_);
        else
            row.value.fill(data, record_);
    }
    // The modeling level has no field of its own: it is read off the composition mode, and any
    // mode but NonConducting shows as conducting.
    data.modelingLevel.modelInitialiseValue(getCompositionMode() != pr::NonConducting);
    for (const auto& row : surfaceRows) row.fill(data, record_);
    data.keypointComponentHeight.initialise(record_.getUInt32(pr::keypointComponentHeight) != 0);
    data.materialComposition.modelInitialiseValue(getCompositionMode());
    conductorShareRow.fill(data, record_);
    massRow.fill(data, record_);
    massUnitRow.fill(data, record_);
    data.numberOfConductingLayers.initialise(record_.getInt32(pr::numberOfConductingLayers));
    data.defineConductingLayer.setMaximum(record_.getInt32(pr::numberOfConductingLayers), inclusiveBound, "");
    // The layer being edited is state of this object, not of the record, so it is read from
    // currentLayer_.
    data.defineConductingLayer.initialise(static_cast<int>(currentLayer_));
    // Layers are numbered from 1, and rows past the stored count are not filled.
    for (int i = 1, n = shownLayers(record_); i <= n; ++i) {
        qardata::PCBLayerData* layer = data.getLayer(static_cast<unsigned>(i));
        if (!layer) continue;
        layer->layerThickness.initialise(pr::getLayerThickness(record_, i));
        layer->layerCoverage.initialise(pr::getLayerCoverage(record_, i));
    }
    data.dielectricMaterial.initialiseAttachment(getDielectricMaterial());
    data.conductorMaterial.initialiseAttachment(getConductorMaterial());
}

void GOPCB::fillSummaryData(PCBSummaryData& data, AttributeNotifierInterface* notifier) {
    // Without a notifier the unit entries are left alone, while the figures below are still
    // filled.
    if (notifier) {
        DisplayUnitRecord units;
        notifier->getUnitIndexRecord(units);
        data.powerUnit.initialise(static_cast<unsigned>(units.units[powerPreference]));
        data.summaryLengthUnit.initialise(static_cast<unsigned>(units.units[lengthPreference]));
        data.conductivityUnit.initialise(static_cast<unsigned>(units.units[conductivityPreference]));
    }
    // These figures are computed from the board and its components on each call.
    // applyConstructionData() does not read them back.
    data.totalPower.initialise(getTotalComponentPower());
    data.topMeanHeight.initialise(getComponentMeanHeight(0));
    data.topPercentageCoverage.initialise(getComponentCoverage(0));
    data.bottomMeanHeight.initialise(getComponentMeanHeight(1));
    data.bottomPercentageCoverage.initialise(getComponentCoverage(1));
    data.inPlaneConductivity.initialise(getInPlaneConductivity());
    data.normalConductivity.initialise(getNormalConductivity());
}

void GOPCB::getData(qardata::DataSet* dataSet) {
    auto* sheet = dynamic_cast<PCBDataSet*>(dataSet);
    // Done for any location sheet, including one that is not a board sheet.
    if (auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet)) invalidateAttachmentProperties(*location);
    if (sheet) {
        fillConstructionData(sheet->getConstructionData());
        fillSummaryData(sheet->getSummaryData(), sheet->getAttachments().getAttributeNotifier());
        double low = 0.0;
        double high = std::numeric_limits<double>::max();
        // When no mass range applies the entry is left open, from 0 up to the largest double.
        if (!getBoardMassLimits(low, high)) {
            low = 0.0;
            high = std::numeric_limits<double>::max();
        }
        // Runs after both fills, so the dependent entries are worked out from the values now in
        // the sheet.
        sheet->refreshDependentProperties(low, high);
    }
    GOGenericObject::getData(dataSet);
}

// Returns whether the mode was changed. The modeling level is applied before the explicit
// composition choice, so when one edit holds both, the board first becomes ByVolume and then takes
// the chosen mode.
bool GOPCB::applyCompositionChange(PCBConstructionData& next, PCBConstructionData& old) {
    // Read before the record is overwritten, since the old sheet and the later test both need the
    // earlier mode.
    const int before = getCompositionMode();
    bool changed = false;
    bool becameConducting = false;
    bool offerDielectric = false;
    bool conducting = false;
    if (next.modelingLevel.modelGetModifiedValue(&conducting)) {
        old.modelingLevel.modelSetValue(before != pr::NonConducting);
        changed = true;
        if (!conducting) {
            record_.setInt32(pr::compositionMode, pr::NonConducting);
            // A board that no longer conducts keeps no materials.
            next.conductorMaterial.setAttachment(nullptr);
            next.dielectricMaterial.setAttachment(nullptr);
            return true;
        }
        record_.setInt32(pr::compositionMode, pr::ByVolume);
        becameConducting = true;
        offerDielectric = true;
    }
    int chosen = 0;
    if (next.materialComposition.modelGetModifiedValue(&chosen)) {
        // A by-volume board of 100 percent conductor can do without a dielectric, so on leaving
        // that mode one may be missing.
        if (before == pr::ByVolume) offerDielectric = true;
        old.materialComposition.modelSetValue(before);
        record_.setInt32(pr::compositionMode, chosen);
        changed = true;
    }
    // Defaults are proposed only for a material the board does not have; one already attached is
    // kept.
    if (becameConducting && !getConductorMaterial())
        propose(next.conductorMaterial, next.conductorMaterial, defaultConductor, conductorRole);
    if (offerDielectric && !getDielectricMaterial())
        propose(next.dielectricMaterial, next.conductorMaterial, defaultDielectric, dielectricRole);
    return changed;
}

void GOPCB::applyConstructionData(PCBConstructionData& next, PCBConstructionData& old, DataChangeRecord& changes,
                                  bool& layersChanged) {
    for (const SizeRow& row : sizeRows) {
        const bool applied = row.isUnit ? row.unit.apply(next, old, record_) : row.value.apply(next, old, record_);
        if (applied) mark(changes, row.isUnit ? row.unit.marks : row.value.marks);
    }
    // Goes before the composition values, so that the mode is settled when they are stored. The
    // components are told afterwards and see the new mode.
    if (applyCompositionChange(next, old)) {
        changes.setModelChanged();
        changes.setChangeFlag13();
        updateComponentBoardSettings();
    }
    for (const auto& row : surfaceRows)
        if (row.apply(next, old, record_)) mark(changes, row.marks);
    bool keypoints = false;
    if (next.keypointComponentHeight.getModifiedValue(keypoints)) {
        old.keypointComponentHeight.setModifiedValue(record_.getUInt32(pr::keypointComponentHeight) != 0);
        record_.setUInt32(pr::keypointComponentHeight, keypoints ? 1u : 0u);
        mark(changes, Values);
    }
    if (conductorShareRow.apply(next, old, record_)) {
        mark(changes, Values);
        // A share below 100 percent needs a dielectric to fill the rest: an edit to 60 proposes
        // the default when none is attached, an edit to 100 does not.
        if (!nearlyEqual(getCompositionValue(), 100.0) && !getDielectricMaterial())
            propose(next.dielectricMaterial, next.conductorMaterial, defaultDielectric, dielectricRole);
    }
    if (massUnitRow.apply(next, old, record_)) mark(changes, Values);
    if (massRow.apply(next, old, record_)) mark(changes, Values);
    int layers = 0;
    if (next.numberOfConductingLayers.getModifiedValue(layers)) {
        old.numberOfConductingLayers.setModifiedValue(record_.getInt32(pr::numberOfConductingLayers));
        record_.setInt32(pr::numberOfConductingLayers, layers);
        mark(changes, Values);
        // Keeps the edited layer inside the new count. Going from 8 layers to 4 with layer 6
        // selected returns to layer 1, while layer 4 stays selected.
        if (layers < static_cast<int>(currentLayer_)) currentLayer_ = 1;
    }
    int current = 0;
    if (next.defineConductingLayer.getModifiedValue(current)) {
        old.defineConductingLayer.setModifiedValue(static_cast<int>(currentLayer_));
        // Layer numbers start at 1, so zero or a negative entry selects the first layer.
        currentLayer_ = current > 0 ? static_cast<std::uint32_t>(current) : 1u;
    }
    // The bound uses the count stored just above, so layers added by this edit take their values
    // in the same pass, and rows beyond a reduced count are ignored.
    for (int i = 1, n = shownLayers(record_); i <= n; ++i) {
        qardata::PCBLayerData* nextLayer = next.getLayer(static_cast<unsigned>(i));
        qardata::PCBLayerData* oldLayer = old.getLayer(static_cast<unsigned>(i));
        if (!nextLayer || !oldLayer) continue;
        double v = 0.0;
        if (nextLayer->layerThickness.getModifiedValue(v)) {
            oldLayer->layerThickness.setModifiedValue(pr::getLayerThickness(record_, i));
            pr::setLayerThickness(record_, i, static_cast<float>(v));
            mark(changes, Values);
            // Tells setData() to drop the current expansion, whose board material was mixed from
            // the old layer values.
            layersChanged = true;
        }
        if (nextLayer->layerCoverage.getModifiedValue(v)) {
            oldLayer->layerCoverage.setModifiedValue(pr::getLayerCoverage(record_, i));
            pr::setLayerCoverage(record_, i, static_cast<float>(v));
            mark(changes, Values);
            layersChanged = true;
        }
    }
    // The materials come last because the steps above may have emptied these entries or placed a
    // default in them.
    PRJProperty* chosen = nullptr;
    if (next.dielectricMaterial.getModifiedAttachment(chosen)) {
        old.dielectricMaterial.setAttachment(getDielectricMaterial());
        // An empty entry and an attachment that is not a material both give null here, and both
        // detach the slot.
        auto* material = dynamic_cast<PRJMaterialP*>(chosen);
        if (material)
            attachmentTable().attach(material, materialKind, dielectricLevel);
        else
            attachmentTable().detach(materialKind, dielectricLevel);
        changes.setModelChanged();
    }
    chosen = nullptr;
    if (next.conductorMaterial.getModifiedAttachment(chosen)) {
        old.conductorMaterial.setAttachment(getConductorMaterial());
        auto* material = dynamic_cast<PRJMaterialP*>(chosen);
        if (material)
            attachmentTable().attach(material, materialKind, conductorLevel);
        else
            attachmentTable().detach(materialKind, conductorLevel);
        changes.addChangedAttributeType(materialType);
        changes.setModelChanged();
    }
}

void GOPCB::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, DataChangeRecord& record) {
    auto* next = dynamic_cast<PCBDataSet*>(newSet);
    auto* old = dynamic_cast<PCBDataSet*>(oldSet);
    bool layersChanged = false;
    // Both sheets must be board sheets, since each applied value has its predecessor written to
    // the old one. With other sheets only the base class applies its changes, but the validation
    // below still runs.
    if (next && old) {
        next->getAttachments().invalidateFaceAttachments();
        old->getAttachments().invalidateFaceAttachments();
        applyConstructionData(next->getConstructionData(), old->getConstructionData(), record, layersChanged);
    }
    GOGenericObject::setData(newSet, oldSet, record);
    // Waits until the base class has applied its part, so the next expansion is built from the
    // complete edit.
    if (layersChanged) setExpanded(0);
    // A change that makes the board valid again after an invalid one
    // rebuilds it, whatever the change itself would have done.
    if (validate() == 0) {
        // Remembers the failure beyond this call, so that the edit which repairs the board can be
        // recognised.
        lastDataInvalid_ = 1;
        record.setModelChanged();
        record.addChangedAttributeType(materialType);
        setExpanded(0);
    } else if (lastDataInvalid_) {
        record.setModelChanged();
        record.addChangedAttributeType(materialType);
        // Cleared once the repair has been reported, so later valid edits are judged by their own
        // change flags alone.
        lastDataInvalid_ = 0;
        setExpanded(0);
    }
}
