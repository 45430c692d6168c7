/*
 * Keeps a perforated plate's record, works out hole area, perimeter and free area ratio from it,
 * and exchanges its values with the property sheet. A change by record or size is followed by a
 * new validity check and, when it is accepted, drops the expansion so that the primitives are
 * rebuilt. In the calculate case (Coverage 1 with ResistanceModel 2) the free area ratio comes
 * from hole and pitch instead of being entered. The vent attribute is built from the front part of
 * the record, and the cold aisle groups reach the plate through its attachment table.
 */
#include "smartparts/GOPerforatedPlate.h"

#include <cmath>
#include <cstring>

#include "smartparts/KindRecordFront.h"

#include "datasets/attribute/GroupAttachmentDataSet.h"
#include "datasets/object/PerforatedPlateDataSet.h"
#include "model/assemblies/SheetHiding.h"
#include "model/attributes/PRJEMAttributes.h"
#include "model/attributes/PRJResistanceP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/IdentityBytes.h"
#include "smartparts/AisleGroupEdits.h"
#include "smartparts/AisleGroups.h"
#include "smartparts/SmartPartTables.h"
#include "model/project/ProjectAttributeKinds.h"

namespace {

using projectattributes::materialKind;
constexpr double pi = 3.141592653589793;
// Half the square root of three, the height of an equilateral triangle with side 1, used for the
// hexagon's area.
constexpr double sqrt3Half = 0.8660254037844386;

// NaN fails the first comparison and infinity the second, so only finite sizes above zero pass.
bool usableSize(float value) { return value > 0.0f && std::isfinite(value); }

using P = GOPerforatedPlate;
// The rules of a usable plate with the problem code of each.
const std::array<smartrows::CheckRow<P>, 3> checks = {{
    {[](const P& p) { return usableSize(p.getStoredRecord().getFloat(P::SizeX)); }, P::BadSizeX},
    {[](const P& p) { return usableSize(p.getStoredRecord().getFloat(P::SizeY)); }, P::BadSizeY},
    {[](const P& p) { return p.isFreeAreaRatioUsable(); }, P::BadFreeAreaRatio},
}};

} // namespace

// Adds the attachment kinds of both cold aisle groups to the table. Each constructor needs this,
// the copy constructor included, before a group can be attached under them.
void GOPerforatedPlate::declareKinds() {
    attachmentTable().addKind(aislegroups::row(grouplinks::coldAisle).attachmentKind);
    attachmentTable().addKind(aislegroups::row(grouplinks::coldAisleSub).attachmentKind);
}

GOPerforatedPlate::GOPerforatedPlate() {
    declareKinds();
    checkValidity();
}

GOPerforatedPlate::GOPerforatedPlate(const qarserial& storedSerial) : GroupLinks(storedSerial) {
    declareKinds();
    checkValidity();
}

GOPerforatedPlate::GOPerforatedPlate(const PRJTransfObjRecord& geometry) : GroupLinks(geometry) {
    declareKinds();
    checkValidity();
}

// The record keeps the ratio it came with, while refreshVent() puts a calculated one into the
// vent's copy when the case calls for it.
GOPerforatedPlate::GOPerforatedPlate(const PerforatedPlateRecord& record) : record_(record) {
    refreshVent();
    declareKinds();
    checkValidity();
}

GOPerforatedPlate::GOPerforatedPlate(const PRJTransfObjRecord& geometry, const PerforatedPlateRecord& record)
    : GroupLinks(geometry), record_(record) {
    // Here the calculated ratio is also stored in the record, before the vent is built and
    // validity is checked, so that both work from the same number.
    if (isCalculateCase()) record_.setFloat(FreeAreaRatio, calculateFreeAreaRatio());
    refreshVent();
    declareKinds();
    checkValidity();
}

GOPerforatedPlate::GOPerforatedPlate(const PRJTransfObjRecord& geometry, const KindRecord& kind)
    : GOPerforatedPlate(geometry, frontOf(kind)) {}

GOPerforatedPlate::GOPerforatedPlate(const GOPerforatedPlate& other) : GroupLinks(other), record_(other.record_) {
    // Vent, resistance and source are copied as objects of their own, so a change to one plate's
    // attributes does not reach the other. An attribute the source plate lacks stays empty here.
    if (other.vent_) vent_.reset(new PRJEMVentP(*other.vent_));
    if (other.resistance_) resistance_.reset(new PRJResistanceP(*other.resistance_));
    if (other.source_) source_.reset(new PRJSourceP(*other.source_));
    declareKinds();
}

// A destructor's body runs before the members are destroyed, so the primitives go while vent,
// resistance and source still exist.
GOPerforatedPlate::~GOPerforatedPlate() { GOGenericObject::clearPrimitives(); }

PerforatedPlateRecord GOPerforatedPlate::frontOf(const KindRecord& kind) { return kindRecordFront<PerforatedPlateRecord>(kind); }

// Brings the vent in line with record_; it has to be called again after the record has been
// replaced.
void GOPerforatedPlate::refreshVent() {
    PRJEMVentP::Record copy;
    // Relies on the plate record beginning with the same layout as the vent record, which is why
    // the FreeAreaRatio offset also works on the copy below.
    std::memcpy(copy.data(), record_.data(), PRJEMVentP::Record::size);
    // Changes the copy only; the ratio stored in record_ is left as it is.
    if (isCalculateCase()) copy.setFloat(FreeAreaRatio, calculateFreeAreaRatio());
    // An existing vent is updated in place, so pointers to it remain valid.
    if (vent_)
        vent_->setFromRecord(copy);
    else
        vent_.reset(new PRJEMVentP(copy));
}

void GOPerforatedPlate::accept(QARVisitor& visitor) { visitor.visit(this); }

// The copy gets a new serial, as two objects with the same one could not be told apart. The caller
// owns the result.
PRJTransfObj* GOPerforatedPlate::clone() const {
    auto* copy = new GOPerforatedPlate(*this);
    copy->renewSerial();
    return copy;
}

// A plate reports no material whatever the base class holds, in keeping with the material entries
// that getData() hides.
PRJProperty* GOPerforatedPlate::getAttribute(int kind, int level) const {
    return kind == materialKind ? nullptr : GOGenericObject::getAttribute(kind, level);
}

QARDoubleBox GOPerforatedPlate::getLocalBox() const {
    // An invalid plate may have sizes that are zero or not finite, so it gives a default box
    // instead of one built from them.
    if (isValid() != 1) return QARDoubleBox();
    const float thickness = field(Thickness);
    // Thickness is not among the validity checks, so a value that is not finite is replaced here
    // and gives a flat box.
    return QARDoubleBox(0.0, field(SizeX), 0.0, field(SizeY), 0.0, std::isfinite(thickness) ? thickness : 0.0f, 0, 3);
}

// ---- figures of the perforation ----

bool GOPerforatedPlate::isCalculateCase() const { return code(Coverage) == 1 && code(ResistanceModel) == 2; }

// HoleSize is the side of a square or hexagon and the diameter of a round hole. A size of 2 gives
// 4 for the square, about 3.14 for the round hole and about 10.39 for the hexagon. Another type
// code gives 1.
float GOPerforatedPlate::getHoleArea() const {
    const float s = field(HoleSize);
    switch (code(HoleType)) {
    case Square: return s * s;
    case Round: return static_cast<float>(pi * s * s * 0.25);
    case Hexagonal: return static_cast<float>(3.0 * s * s * sqrt3Half);
    default: return 1.0f;
    }
}

float GOPerforatedPlate::getHolePerimeter() const {
    const float s = field(HoleSize);
    switch (code(HoleType)) {
    case Square: return 4.0f * s;
    case Round: return static_cast<float>(pi * s);
    case Hexagonal: return 6.0f * s;
    default: return 1.0f;
    }
}

// One hole belongs to each pitch cell, so the ratio is hole area over cell area. A square hole of
// 0.01 at a pitch of 0.0125 both ways gives 0.0001 / 0.00015625 = 0.64.
float GOPerforatedPlate::calculateFreeAreaRatio() const { return getHoleArea() / (field(PitchX) * field(PitchY)); }

// The result is inversely proportional to the hole size, with a constant for each shape and a
// final division by 1e6. A size of 0.01 gives 11992 for the square and 7028 for the round hole;
// another type code gives 0.
float GOPerforatedPlate::getHoleFrequency() const {
    const double s = field(HoleSize);
    switch (code(HoleType)) {
    case Square: return static_cast<float>(2.3984e8 / (2.0 * s) / 1e6);
    case Round: return static_cast<float>(7.028e7 / s / 1e6);
    case Hexagonal: return static_cast<float>(7.732e7 / s / 1e6);
    default: return 0.0f;
    }
}

// ---- validity ----

std::uint32_t GOPerforatedPlate::checkValidity() {
    // The flag starts as invalid and is raised only after the whole table has passed, so an early
    // return leaves the plate marked invalid.
    setValid(0);
    if (!smartrows::passesChecks(checks, *this)) return 0;
    setValid(1);
    return 1;
}

// A calculated ratio above 1 is always a fault; a ratio the resistance
// cannot use (see isResistanceUsable) is one of a plate that has a face: a
// plate without one lists its sizes alone.
bool GOPerforatedPlate::isFreeAreaRatioUsable() const {
    // Above 1 the hole is larger than its pitch cell: a square hole of 0.02 at a pitch of 0.015
    // gives 0.0004 / 0.000225, about 1.78.
    if (isCalculateCase() && calculateFreeAreaRatio() > 1.0f) return false;
    const bool sized = usableSize(field(SizeX)) && usableSize(field(SizeY));
    return !sized || isResistanceUsable();
}

int GOPerforatedPlate::checkData(std::vector<std::uint32_t>& problems) {
    // A valid plate returns 0 and leaves the list untouched. An invalid one runs the table that
    // checkValidity() uses, so the listed problems match the reason it was refused.
    return isValid() == 1 ? 0 : smartrows::writeProblems(checks, *this, problems);
}

// ---- records and sizes ----

PerforatedPlateRecord& GOPerforatedPlate::getRecord(PerforatedPlateRecord& record) const {
    record = record_;
    // The identity bytes at the front are written from the plate itself, since those in record_
    // may have come from elsewhere, such as the record it was set from.
    identitybytes::write(record.data(), this);
    return record;
}

int GOPerforatedPlate::setFromRecord(const PerforatedPlateRecord& record) {
    // The record goes in first, because the vent and the validity check both read it. Unlike
    // applySize(), this keeps a record that fails the check and reports the failure through the
    // return value.
    record_ = record;
    refreshVent();
    setExpanded(0);
    return static_cast<int>(checkValidity());
}

int GOPerforatedPlate::setFromRecord(const KindRecord& kind) { return setFromRecord(frontOf(kind)); }

// Tries the new extents and takes them back if the plate becomes invalid. Signs are dropped, so a
// mirrored extent of -0.6 counts as 0.6.
void GOPerforatedPlate::applySize(const CGVector& extents) {
    const float kept[3] = {field(SizeX), field(SizeY), field(Thickness)};
    record_.setFloat(SizeX, static_cast<float>(std::fabs(extents.x)));
    record_.setFloat(SizeY, static_cast<float>(std::fabs(extents.y)));
    const double z = std::fabs(extents.z);
    // Tests z against zero with a small term in the divisor that avoids 0 / 0. A z of 0 gives 0
    // and counts as zero, while 0.002 gives nearly 2 and does not. A flat extent thus keeps the
    // stored thickness instead of erasing it.
    const bool zeroZ = z / (z / 2.0 + std::ldexp(1.0, -24)) <= std::ldexp(1.0, -22);
    if (!zeroZ) record_.setFloat(Thickness, static_cast<float>(z));
    if (checkValidity() == 1) {
        setExpanded(0);
        return;
    }
    record_.setFloat(SizeX, kept[0]);
    record_.setFloat(SizeY, kept[1]);
    record_.setFloat(Thickness, kept[2]);
    // Run again so that the validity flag describes the restored sizes and not the rejected ones.
    checkValidity();
}

// ---- groups ----

void GOPerforatedPlate::groupLinkChanged(grouplinks::Kind kind, Interface::IEntity* group) {
    // The resistance carries the identities of its groups, so an existing one is updated in place.
    // Without one there is nothing to update, but the expansion is dropped either way.
    if (resistance_) {
        const ReferenceIdentity identity = aislegroups::identityOf(group);
        if (kind == grouplinks::coldAisle) resistance_->setColdAisle(identity);
        if (kind == grouplinks::coldAisleSub) resistance_->setColdAisleSub(identity);
    }
    setExpanded(0);
}

// ---- sheets ----

void GOPerforatedPlate::fillGroups(qardata::GroupAttachmentDataSet& groups) const {
    // The plate declares only cold aisle kinds, so the hot aisle entries are ruled out first. The
    // states are updated last, when both cold aisle entries hold their groups.
    groups.invalidateHotAisleGroups();
    groups.coldAisleGroup.initialiseGroup(getColdAisle());
    groups.coldAisleSubGroup.initialiseGroup(getColdAisleSub());
    groups.updateGroupStates();
}

void GOPerforatedPlate::getData(qardata::DataSet* dataSet) {
    using namespace sheethiding;
    if (auto* sheet = dynamic_cast<qardata::PerforatedPlateDataSet*>(dataSet)) {
        hide(*sheet, Size | Collapse, Surface | SurfaceExchange | Thermal | Radiation | Material);
        // The sheet shows this one field twice, as side length and as diameter, and the free area
        // ratio likewise appears as both a defined and a calculated entry.
        const double holeSize = field(HoleSize);
        const double ratio = field(FreeAreaRatio);
        sheet->constructionLengthUnit.initialise(static_cast<unsigned>(getLengthUnit()));
        sheet->sizeXPerf.initialise(field(SizeX));
        sheet->sizeYPerf.initialise(field(SizeY));
        sheet->resistanceModel.modelInitialiseValue(static_cast<int>(code(ResistanceModel)));
        sheet->holeType.modelInitialiseValue(static_cast<int>(code(HoleType)));
        sheet->sideLength.initialise(holeSize);
        sheet->diameter.initialise(holeSize);
        sheet->straightenFlow.initialise(code(StraightenFlow) == 1);
        sheet->straighteningSide.modelInitialiseValue(static_cast<int>(code(SourceSide)));
        sheet->coverage.modelInitialiseValue(static_cast<int>(code(Coverage)));
        sheet->pitchX0.initialise(field(PitchX));
        sheet->pitchY0.initialise(field(PitchY));
        sheet->definedFreeAreaRatio.initialise(ratio);
        sheet->freeAreaRatioCalculated.initialise(ratio);
        sheet->lossCoefficientsBasedOn.modelInitialiseValue(static_cast<int>(code(LossBasis)));
        sheet->lossCoefficient.initialise(field(LossCoefficient));
        sheet->lengthScale.initialise(field(LengthScale));
        sheet->aCoefficient.initialise(field(ACoefficient));
        sheet->bCoefficient.initialise(field(BCoefficient));
        sheet->index.initialise(field(PowerIndex));
        // A group sheet that is already there is filled again rather than replaced.
        if (!sheet->getGroupAttachmentDataSet()) sheet->createGroupAttachmentDataSet();
        fillGroups(*sheet->getGroupAttachmentDataSet());
        // Needs the choices and values above to be in the sheet, since the dependent entries are
        // worked out from them.
        sheet->updateDependentProperties();
    } else if (auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet)) {
        // A plain location sheet has no plate entries, so it gets just the same hidden groups and
        // the aisle attachments.
        hide(*location, Size | Collapse, Surface | SurfaceExchange | Thermal | Radiation | Material);
        location->createGroupAttachmentDataSet();
        fillGroups(*location->getGroupAttachmentDataSet());
    }
    PRJTransfObj::getData(dataSet);
}

namespace {

// One number of the plate sheet against its record field: the old sheet
// takes the field's value, the field the edit. True when edited.
bool applyNumber(qardata::Value<double>& edited, qardata::Value<double>& previous, PerforatedPlateRecord& record,
                 std::size_t offset) {
    double value = 0.0;
    if (!edited.getModifiedValue(value)) return false;
    // The field has to be read for the old sheet before the next line overwrites it.
    previous.setModifiedValue(record.getFloat(offset));
    record.setFloat(offset, static_cast<float>(value));
    return true;
}

// The same for a coded choice.
template <class Choice>
bool applyChoice(Choice& edited, Choice& previous, PerforatedPlateRecord& record, std::size_t offset,
                 std::uint32_t* before = nullptr) {
    unsigned value = 0;
    if (!edited.modelGetModifiedValue(&value)) return false;
    // Written only when the choice was edited, so a caller may rely on it only after a return of
    // true.
    if (before) *before = record.getUInt32(offset);
    previous.modelSetValue(static_cast<int>(record.getUInt32(offset)));
    record.setUInt32(offset, value);
    return true;
}

} // namespace

// Applies the edited entries to the record and gives the old sheet their earlier values. Hole
// type, size, coverage and pitch come before the free area ratio, which may have to be calculated
// from them. Validity is not checked here; setData() does that afterwards.
void GOPerforatedPlate::applyPlateSheet(qardata::PerforatedPlateDataSet& edited,
                                        qardata::PerforatedPlateDataSet& previous,
                                        qardata::DataChangeRecord& record) {
    unsigned unit = 0;
    if (edited.constructionLengthUnit.getModifiedValue(unit)) {
        previous.constructionLengthUnit.setModifiedValue(static_cast<unsigned>(getLengthUnit()));
        setLengthUnit(static_cast<int>(unit));
        // Another unit changes how lengths are shown, not the geometry, so it is flagged as a
        // change of values only.
        record.setValuesChanged();
    }
    if (applyNumber(edited.sizeXPerf, previous.sizeXPerf, record_, SizeX)) record.setModelChanged();
    if (applyNumber(edited.sizeYPerf, previous.sizeYPerf, record_, SizeY)) record.setModelChanged();

    std::uint32_t before = 0;
    bool switchedToAutomatic = false;
    // Notes a move to model 2 from 0 or 1, because the ratio may then have to be calculated
    // although neither hole nor pitch was edited.
    if (applyChoice(edited.resistanceModel, previous.resistanceModel, record_, ResistanceModel, &before))
        switchedToAutomatic = code(ResistanceModel) == 2 && (before == 0 || before == 1);
    bool holeChanged = applyChoice(edited.holeType, previous.holeType, record_, HoleType);
    double side = 0.0;
    double diameter = 0.0;
    const bool sideEdited = edited.sideLength.getModifiedValue(side);
    const bool diameterEdited = edited.diameter.getModifiedValue(diameter);
    if (sideEdited || diameterEdited) {
        previous.sideLength.setModifiedValue(field(HoleSize));
        previous.diameter.setModifiedValue(field(HoleSize));
        // Both show the one field; the side length wins when both are edited.
        if (diameterEdited) record_.setFloat(HoleSize, static_cast<float>(diameter));
        if (sideEdited) record_.setFloat(HoleSize, static_cast<float>(side));
        holeChanged = true;
    }
    bool toCalculate = false;
    bool toDefine = false;
    // The variable before is reused and now holds the earlier coverage; it is read only inside
    // this block, where applyChoice() has just set it.
    if (applyChoice(edited.coverage, previous.coverage, record_, Coverage, &before)) {
        toCalculate = code(Coverage) == 1 && before == 0;
        toDefine = code(Coverage) == 0 && before == 1;
    }
    bool pitchChanged = applyNumber(edited.pitchX0, previous.pitchX0, record_, PitchX);
    // The call stands to the left of the || so that the y pitch is applied even when the x pitch
    // has already changed; the other way round it would be skipped.
    pitchChanged = applyNumber(edited.pitchY0, previous.pitchY0, record_, PitchY) || pitchChanged;

    // Both ratio entries show one field, so the old sheet gets its value in both. This must run
    // before the field is overwritten.
    auto recordRatio = [&] {
        previous.definedFreeAreaRatio.setModifiedValue(field(FreeAreaRatio));
        previous.freeAreaRatioCalculated.setModifiedValue(field(FreeAreaRatio));
    };
    if (code(Coverage) != 0 && code(ResistanceModel) == 2) {
        // The ratio is recalculated only when something it depends on has changed. Moving the
        // pitch of a square 0.01 hole from 0.02 to 0.0125 both ways takes it from 0.25 to 0.64.
        // Ratios typed into the sheet are not read in this branch.
        if (switchedToAutomatic || holeChanged || toCalculate || pitchChanged) {
            recordRatio();
            record_.setFloat(FreeAreaRatio, calculateFreeAreaRatio());
        }
    } else {
        double defined = 0.0;
        double calculated = 0.0;
        const bool definedEdited = edited.definedFreeAreaRatio.getModifiedValue(defined);
        const bool calculatedEdited = edited.freeAreaRatioCalculated.getModifiedValue(calculated);
        if (definedEdited || calculatedEdited) {
            recordRatio();
            // When both entries were edited the calculated one is written last and stays.
            if (definedEdited) record_.setFloat(FreeAreaRatio, static_cast<float>(defined));
            if (calculatedEdited) record_.setFloat(FreeAreaRatio, static_cast<float>(calculated));
        } else if (toDefine && code(ResistanceModel) == 2) {
            // Going from calculated to defined keeps the last calculated ratio as the starting
            // value; only the old sheet is brought up to date.
            recordRatio();
        }
    }

    applyChoice(edited.lossCoefficientsBasedOn, previous.lossCoefficientsBasedOn, record_, LossBasis);
    applyNumber(edited.lossCoefficient, previous.lossCoefficient, record_, LossCoefficient);
    applyNumber(edited.lengthScale, previous.lengthScale, record_, LengthScale);
    applyNumber(edited.aCoefficient, previous.aCoefficient, record_, ACoefficient);
    applyNumber(edited.bCoefficient, previous.bCoefficient, record_, BCoefficient);
    applyNumber(edited.index, previous.index, record_, PowerIndex);

    bool straighten = false;
    if (edited.straightenFlow.getModifiedValue(straighten)) {
        // Any stored code other than 1 counts as off, and the edit writes back just 0 or 1.
        previous.straightenFlow.setModifiedValue(code(StraightenFlow) == 1);
        record_.setUInt32(StraightenFlow, straighten ? 1u : 0u);
        record.setModelChanged();
        record.setPresenceChanged();
    }
    if (applyChoice(edited.straighteningSide, previous.straighteningSide, record_, SourceSide)) {
        record.setModelChanged();
        record.setPresenceChanged();
    }
}

void GOPerforatedPlate::applyGroupChanges(qardata::GroupAttachmentDataSet& edited,
                                          qardata::GroupAttachmentDataSet& previous,
                                          qardata::DataChangeRecord& record) {
    // Handles the same two kinds that declareKinds() adds to the attachment table.
    aislegroups::applyGroupEdit(*this, grouplinks::coldAisle, edited, previous, record);
    aislegroups::applyGroupEdit(*this, grouplinks::coldAisleSub, edited, previous, record);
}

void GOPerforatedPlate::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet,
                                qardata::DataChangeRecord& record) {
    auto* edited = dynamic_cast<qardata::PerforatedPlateDataSet*>(newSet);
    auto* previous = dynamic_cast<qardata::PerforatedPlateDataSet*>(oldSet);
    // Both sheets must be plate sheets, because each applied edit stores its predecessor in the
    // old one.
    if (edited && previous) applyPlateSheet(*edited, *previous, record);
    // The groups are reached through the location part of the sheets, so group edits are applied
    // for a plain location sheet as well.
    auto* editedLocation = dynamic_cast<qardata::LocationDataSet*>(newSet);
    auto* previousLocation = dynamic_cast<qardata::LocationDataSet*>(oldSet);
    if (editedLocation && previousLocation) {
        qardata::GroupAttachmentDataSet* editedGroups = editedLocation->getGroupAttachmentDataSet();
        qardata::GroupAttachmentDataSet* previousGroups = previousLocation->getGroupAttachmentDataSet();
        if (editedGroups && previousGroups) applyGroupChanges(*editedGroups, *previousGroups, record);
    }
    // Runs once all plate edits are in the record, so sizes that are only valid together are
    // judged together. A plain location sheet changes none of the checked fields and is not
    // checked here.
    if (edited && previous) checkValidity();
    GOGenericObject::setData(newSet, oldSet, record);
}
