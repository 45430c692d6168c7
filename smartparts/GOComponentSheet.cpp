/*
 * Moves the component's parameters between its record and a property sheet. Tables tie sheet
 * entries to record fields and change marks, and filling and applying run through the same tables,
 * so a new row serves both directions. Entries that need more than a plain copy, such as the side,
 * the modelling option and the material, are handled by hand between the tables. After an edit the
 * component is seated again, its board is marked as not expanded and the component is revalidated.
 * Both entry points end in the base class.
 */
#include "datasets/pcb/PCBComponentDataSet.h"
#include "model/assemblies/SheetHiding.h"
#include "model/attributes/PRJProperty.h"
#include "model/objects/DataChangeRecord.h"
#include "properties/AttributeNotifierInterface.h"
#include "smartparts/GOComponent.h"
#include "smartparts/RecordSheetRows.h"

namespace cr = componentrecord;
using qardata::DataChangeRecord;
using qardata::PCBComponentDataSet;

namespace {

constexpr int materialType = 2;
// Equal to GOComponent::typeCode and to be kept in step with it; it is passed along when the
// default material is looked up.
constexpr unsigned componentObjectType = 40;
constexpr unsigned materialUse = 1;
const char* const defaultPackageMaterial = "Typical Plastic Package";

// The change flags of an entry: geometry (0), power (6), values (16).
enum Marks : unsigned { Geometry = 1u << 0, Power = 1u << 1, Values = 1u << 2 };

// The marks are separate bits, so one entry can raise several flags: Power | Geometry is 3 and
// reports both a power and a model change.
void mark(DataChangeRecord& changes, unsigned marks) {
    if (marks & Geometry) changes.setModelChanged();
    if (marks & Power) changes.setPowerChanged();
    if (marks & Values) changes.setValuesChanged();
}

using Sheet = PCBComponentDataSet;
using recordsheet::FloatRow;
using recordsheet::IntRow;
using recordsheet::UnitRow;

// The entries in the order the component applies them.
const UnitRow<Sheet> unitRows[] = {
    {QAR_SHEET_UNIT(Sheet, powerUnit), cr::powerUnit, Values},
    {QAR_SHEET_UNIT(Sheet, constructionLengthUnit), cr::lengthUnit, Values},
    {QAR_SHEET_UNIT(Sheet, resistanceUnit), cr::resistanceUnit, Values},
};
const FloatRow<Sheet> sizeRows[] = {
    {QAR_SHEET_DOUBLE(Sheet, power), cr::power, Power | Values},
    {QAR_SHEET_DOUBLE(Sheet, lengthX0), cr::lengthX0, Geometry},
    {QAR_SHEET_DOUBLE(Sheet, widthY0), cr::widthY0, Geometry},
    {QAR_SHEET_DOUBLE(Sheet, heightZ0), cr::heightZ0, Geometry},
};
const FloatRow<Sheet> resistanceRows[] = {
    {QAR_SHEET_DOUBLE(Sheet, junctionBoardResistance), cr::junctionBoardResistance, Values},
    {QAR_SHEET_DOUBLE(Sheet, junctionCaseTopResistance), cr::junctionCaseTopResistance, Values},
    {QAR_SHEET_DOUBLE(Sheet, junctionSidesResistance), cr::junctionSidesResistance, Values},
};
// The counts alter the total power as well as the extent. Going from 3 by 4 to 3 by 5 packages of
// 2 each raises the total from 24 to 30.
const IntRow<Sheet> countRows[] = {
    {QAR_SHEET_INT(Sheet, numberInX0), cr::numberInX0, Power | Geometry},
    {QAR_SHEET_INT(Sheet, numberInY0), cr::numberInY0, Power | Geometry},
};
const FloatRow<Sheet> pitchRows[] = {
    {QAR_SHEET_DOUBLE(Sheet, pitchInX0), cr::pitchInX0, Geometry},
    {QAR_SHEET_DOUBLE(Sheet, pitchInY0), cr::pitchInY0, Geometry},
};

}  // namespace

// Static because what is hidden does not depend on the state of a component.
void GOComponent::hideUnusedProperties(qardata::LocationDataSet& sheet) {
    namespace sh = sheethiding;
    sh::hide(sheet, sh::Size | sh::Collapse,
             sh::Material | sh::Thermal | sh::Radiation | sh::Surface | sh::SurfaceExchange);
}

void GOComponent::fillDataSet(PCBComponentDataSet& sheet) {
    for (const auto& row : unitRows) row.fill(sheet, record_);
    for (const auto& row : sizeRows) row.fill(sheet, record_);
    // Any side other than 0 is shown as 1, the same reading that applying an edit uses for the old
    // value.
    sheet.sideOfBoard.initialise(record_.getInt32(cr::sideOfBoard) == 0 ? 0u : 1u);
    sheet.modelingOption.modelInitialiseValue(record_.getInt32(cr::modelledExplicitly),
                                              record_.getInt32(cr::solidComponent) == 1);
    sheet.componentMaterial.initialiseAttachment(getMaterial());
    for (const auto& row : resistanceRows) row.fill(sheet, record_);
    for (const auto& row : countRows) row.fill(sheet, record_);
    for (const auto& row : pitchRows) row.fill(sheet, record_);
    sheet.lumpComponents.initialise(record_.getInt32(cr::lumpComponents) == 1);
    // Comes last, so that the dependent entries are worked out from a completely filled sheet.
    sheet.updateDependentProperties();
}

void GOComponent::getData(qardata::DataSet* dataSet) {
    // The component sheet is itself a LocationDataSet, so it must be tested first; in the other
    // order it would be hidden but never filled. A null set fails both casts and goes straight to
    // the base class.
    if (auto* sheet = dynamic_cast<PCBComponentDataSet*>(dataSet)) {
        hideUnusedProperties(*sheet);
        fillDataSet(*sheet);
    } else if (auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet)) {
        hideUnusedProperties(*location);
    }
    GOGenericObject::getData(dataSet);
}

void GOComponent::applyDataSet(PCBComponentDataSet& next, PCBComponentDataSet& old, DataChangeRecord& changes) {
    // Writes the modified entries into the record, notes the previous values in the old sheet and
    // raises the matching change flags. The order matters where a later step reads what an earlier
    // one left in the new sheet.
    for (const auto& row : unitRows)
        if (row.apply(next, old, record_)) mark(changes, row.marks);
    for (const auto& row : sizeRows)
        if (row.apply(next, old, record_)) mark(changes, row.marks);

    unsigned side = 0;
    if (next.sideOfBoard.getModifiedValue(side)) {
        // The old value is saved before the record is overwritten; the other way round, the old
        // sheet would receive the new side.
        old.sideOfBoard.setModifiedValue(record_.getInt32(cr::sideOfBoard) == 0 ? 0u : 1u);
        record_.setInt32(cr::sideOfBoard, side == 0 ? 0 : 1);
        mark(changes, Geometry);
    }

    int explicitly = 0;
    bool solid = false;
    if (next.modelingOption.modelGetModifiedValue(&explicitly, &solid)) {
        // One sheet entry covers two record fields, so both are saved together before either is
        // changed.
        old.modelingOption.modelSetValue(record_.getInt32(cr::modelledExplicitly),
                                         record_.getInt32(cr::solidComponent) == 1);
        record_.setInt32(cr::modelledExplicitly, explicitly);
        record_.setInt32(cr::solidComponent, solid ? 1 : 0);
        mark(changes, Geometry);
        // Only a solid block has a material; a new one gets the usual
        // package material unless the user chose one in the same edit.
        PRJProperty* chosen = nullptr;
        // The material is put into the new sheet and not into the component, so this must run
        // before the material step below, which reads the sheet. Without a resolver no default is
        // set.
        if (!solid)
            next.componentMaterial.setAttachment(nullptr);
        else if (!getMaterial() && !next.componentMaterial.getModifiedAttachment(chosen))
            if (AttributeNotifierInterface* resolver = next.componentMaterial.getResolver())
                next.componentMaterial.setAttachment(
                    resolver->findAttributeByName(defaultPackageMaterial, componentObjectType, materialUse));
    }

    PRJProperty* material = nullptr;
    if (next.componentMaterial.getModifiedAttachment(material)) {
        // Only a material is a component's material: any other answer of
        // the host counts as none.
        if (material && material->getType() != materialType) material = nullptr;
        // The current material has to be read before the dispatch replaces it. A null material is
        // dispatched too, which is how an edit to no material gets through.
        old.componentMaterial.setAttachment(getMaterial());
        dispatchAttach(material, materialType, next.componentMaterial.getResolver(), 0);
        changes.addChangedAttributeType(2);
        changes.setModelChanged();
    }

    for (const auto& row : resistanceRows)
        if (row.apply(next, old, record_)) mark(changes, row.marks);
    for (const auto& row : countRows)
        if (row.apply(next, old, record_)) mark(changes, row.marks);
    for (const auto& row : pitchRows)
        if (row.apply(next, old, record_)) mark(changes, row.marks);
    bool lump = false;
    if (next.lumpComponents.getModifiedValue(lump)) {
        old.lumpComponents.setModifiedValue(record_.getInt32(cr::lumpComponents) == 1);
        record_.setInt32(cr::lumpComponents, lump ? 1 : 0);
        mark(changes, Geometry);
    }

    // X and Y come from the record, while Z is only a start value: placeOnBoard then seats the
    // component, so it must follow the move and the size edits above.
    moveTo(record_.getFloat(cr::positionX), record_.getFloat(cr::positionY), 0.0);
    placeOnBoard();
    // The board must expand again to take in the changed component. With no parent, or a parent of
    // another kind, the cast gives null and this is skipped.
    if (auto* board = dynamic_cast<GOGenericObject*>(parent)) board->setExpanded(0);
    // Runs last, so that it judges the record with all edits applied and not a half-changed one.
    revalidate();
}

void GOComponent::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, DataChangeRecord& record) {
    // Both sheets must be component sheets, since applying writes to the old one as well.
    // Otherwise the record stays untouched and only the base class handles the edit.
    auto* next = dynamic_cast<PCBComponentDataSet*>(newSet);
    auto* old = dynamic_cast<PCBComponentDataSet*>(oldSet);
    if (next && old) applyDataSet(*next, *old, record);
    GOGenericObject::setData(newSet, oldSet, record);
}
