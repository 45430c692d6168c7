/*
 * Moves flow-resistance values between three forms: a 264-byte exchange record, an editing sheet
 * and a text dump. One field table drives reading, writing and most of the comparing, with the
 * unit vector handled beside it. For the sheet, getData fills the controls from the members, and
 * setData takes back what was edited while leaving the replaced values in a second sheet. A planar
 * resistance lives in the z block, so the planar and z sub-sheets show the same numbers. The
 * resistance model and the formula are stored before the loss sub-sheets are applied, because they
 * decide which block and which property are used.
 */
#include "model/attributes/PRJResistanceP.h"

#include <cstring>
#include <iomanip>
#include <ostream>

#include "datasets/attribute/ConcentrationProperty.h"
#include "datasets/attribute/ResistanceDataSet.h"
#include "datasets/attribute/ResistanceLossData.h"
#include "model/attributes/SheetExchange.h"
#include "core/NearlyEqual.h"
#include "model/objects/DataChangeRecord.h"
#include "properties/DoubleTriplet.h"

using attributefields::Compare;
using attributefields::Field;
using attributefields::Width;

namespace {
constexpr std::uint32_t thermalStatus = 1;
// Three floats at bytes 172 to 183, filling the gap the field table leaves between the flow
// direction at 168 and the efficiencies at 184.
constexpr std::size_t unitVectorOffset = 172;

// The sheet shows every value but 0 as the second choice.
unsigned zeroOrOne(std::uint32_t value) { return value == 0 ? 0u : 1u; }

void clearLink(ReferenceIdentity& link) { link = ReferenceIdentity(); }
}  // namespace

// Eight four-byte rows for one direction block, with base as the byte offset of its first word.
// With base 104 the power index sits at 132, and the next block starts at 136. The units are
// carried through the record but marked Compare::None, so they have no comparison of their own.
#define QAR_BLOCK_ROWS(b, base)                                                                   \
    {base + 0, Width::F32, Compare::Nearly, QAR_FIELD(PRJResistanceP, blocks[b].freeAreaRatio)},  \
    {base + 4, Width::F32, Compare::Nearly, QAR_FIELD(PRJResistanceP, blocks[b].lengthScale)},    \
    {base + 8, Width::U32, Compare::None, QAR_FIELD(PRJResistanceP, blocks[b].lengthScaleUnit)},  \
    {base + 12, Width::F32, Compare::Nearly, QAR_FIELD(PRJResistanceP, blocks[b].coeffA)},        \
    {base + 16, Width::U32, Compare::None, QAR_FIELD(PRJResistanceP, blocks[b].coeffAUnit)},      \
    {base + 20, Width::F32, Compare::Nearly, QAR_FIELD(PRJResistanceP, blocks[b].coeffB)},        \
    {base + 24, Width::U32, Compare::None, QAR_FIELD(PRJResistanceP, blocks[b].coeffBUnit)},      \
    {base + 28, Width::F32, Compare::Nearly, QAR_FIELD(PRJResistanceP, blocks[b].powerIndex)}

// The unit vector is kept in doubles and travels as floats, so it is read
// and written apart from the table.
const Field<PRJResistanceP> PRJResistanceP::fields[] = {
    {60, Width::U32, Compare::Exact, QAR_FIELD(PRJResistanceP, resistanceModel)},
    {64, Width::U32, Compare::Exact, QAR_FIELD(PRJResistanceP, lossCoefficientMode)},
    {68, Width::U32, Compare::Exact, QAR_FIELD(PRJResistanceP, resistanceModelType)},
    QAR_BLOCK_ROWS(0, 72),
    QAR_BLOCK_ROWS(1, 104),
    QAR_BLOCK_ROWS(2, 136),
    {168, Width::U32, Compare::Exact, QAR_FIELD(PRJResistanceP, flowDirection)},
    {184, Width::Bytes, Compare::None, QAR_FIELD(PRJResistanceP, efficiencies), 4 * concentrationCount},
    {244, Width::U32, Compare::None, QAR_FIELD(PRJResistanceP, carriedUnit)},
    {248, Width::U32, Compare::Exact, QAR_FIELD(PRJResistanceP, filtrationActive)},
    {252, Width::F32, Compare::Nearly, QAR_FIELD(PRJResistanceP, referenceLength)},
    {256, Width::U32, Compare::None, QAR_FIELD(PRJResistanceP, referenceLengthUnit)},
    {260, Width::U32, Compare::Exact, QAR_FIELD(PRJResistanceP, transparent)},
};

#undef QAR_BLOCK_ROWS

// The bases 72, 104 and 136 step by this size, and the third block ends at 168, where the flow
// direction begins. A member added to the block needs its own row and moves every later offset.
static_assert(sizeof(PRJResistanceP::DirectionBlock) == 32, "a direction block is eight words");

// Sets the status after the base has taken its part of the record, so an attribute built here has
// status 1 whatever the record held. The aisle links start empty because the record has no field
// for them.
PRJResistanceP::PRJResistanceP(const Record& record) : PRJRecordAttribute(record) {
    attributefields::readFields(*this, fields, record);
    readUnitVector(record);
    clearLink(coldAisle);
    clearLink(hotAisle);
    clearLink(coldAisleSub);
    clearLink(hotAisleSub);
    setStatus(thermalStatus);
}

// The members left out of the list take their header defaults: the sheet direction goes back to 1
// (the x block), the shown concentration to 0 and the curve to empty. A new member has to be added
// here by hand, or copies silently lose it; duplicate() in the base template relies on this
// constructor too.
PRJResistanceP::PRJResistanceP(const PRJResistanceP& other)
    : PRJRecordAttribute(other),
      resistanceModel(other.resistanceModel),
      resistanceModelType(other.resistanceModelType),
      lossCoefficientMode(other.lossCoefficientMode),
      blocks(other.blocks),
      flowDirection(other.flowDirection),
      unitVector(other.unitVector),
      efficiencies(other.efficiencies),
      carriedUnit(other.carriedUnit),
      filtrationActive(other.filtrationActive),
      referenceLength(other.referenceLength),
      referenceLengthUnit(other.referenceLengthUnit),
      transparent(other.transparent),
      coldAisle(other.coldAisle),
      hotAisle(other.hotAisle),
      coldAisleSub(other.coldAisleSub),
      hotAisleSub(other.hotAisleSub) {
    setStatus(thermalStatus);
}

PRJResistanceP::~PRJResistanceP() = default;

// Widens the record's floats to the doubles of the vector. Both the constructor and setFromRecord
// need this call after readFields, since the table has no row for these bytes.
void PRJResistanceP::readUnitVector(const Record& record) {
    unitVector = CGVector(record.getFloat(unitVectorOffset), record.getFloat(unitVectorOffset + 4),
                          record.getFloat(unitVectorOffset + 8));
}

void PRJResistanceP::setFromRecord(const Record& record) {
    attributefields::readFields(*this, fields, record);
    readUnitVector(record);
}

// Writes the base's part, the table's fields and then the unit vector. The vector is narrowed to
// floats, so a component of 0.1 entered on the sheet comes back from a record as about
// 0.1000000015.
PRJResistanceP::Record& PRJResistanceP::getRecord(Record& record) const {
    writeFrame(record);
    attributefields::writeFields(*this, fields, record);
    record.setFloat(unitVectorOffset, static_cast<float>(unitVector.x));
    record.setFloat(unitVectorOffset + 4, static_cast<float>(unitVector.y));
    record.setFloat(unitVectorOffset + 8, static_cast<float>(unitVector.z));
    return record;
}

// Compares what the record carries except the units, with a tolerance for the floating-point
// values. The curve, the aisle links and the sheet's choices take no part, so two equal attributes
// may still differ in those.
bool PRJResistanceP::equals(const PRJResistanceP& other) const {
    if (this == &other) return true;
    if (!attributefields::equalFields(*this, other, fields)) return false;
    if (!nearlyEqual(unitVector.x, other.unitVector.x) || !nearlyEqual(unitVector.y, other.unitVector.y) ||
        !nearlyEqual(unitVector.z, other.unitVector.z))
        return false;
    // The table holds the efficiencies as one run of bytes marked Compare::None, so they are
    // compared here one by one with the tolerance.
    for (std::size_t i = 0; i < concentrationCount; ++i)
        if (!nearlyEqual(efficiencies[i], other.efficiencies[i])) return false;
    return true;
}

// Turns an axis code into an index: 1 gives blocks[0] (x) and 3 gives blocks[2] (z). Codes such as
// 0 or 4 give null, which the getters below turn into 0.
const PRJResistanceP::DirectionBlock* PRJResistanceP::block(int direction) const {
    return direction >= 1 && direction <= 3 ? &blocks[static_cast<std::size_t>(direction - 1)] : nullptr;
}

float PRJResistanceP::getFreeAreaRatio(int direction) const {
    const DirectionBlock* b = block(direction);
    return b ? b->freeAreaRatio : 0.0f;
}
float PRJResistanceP::getLengthScale(int direction) const {
    const DirectionBlock* b = block(direction);
    return b ? b->lengthScale : 0.0f;
}
float PRJResistanceP::getCoeffA(int direction) const {
    const DirectionBlock* b = block(direction);
    return b ? b->coeffA : 0.0f;
}
float PRJResistanceP::getCoeffB(int direction) const {
    const DirectionBlock* b = block(direction);
    return b ? b->coeffB : 0.0f;
}
float PRJResistanceP::getPowerIndex(int direction) const {
    const DirectionBlock* b = block(direction);
    return b ? b->powerIndex : 0.0f;
}

// Counts from 1, so n = 15 reads the last element, index 14, while 0 and 16 return 0 without
// touching the array.
float PRJResistanceP::getFiltration(int n) const {
    if (n < 1 || n > static_cast<int>(concentrationCount)) return 0.0f;
    return efficiencies[static_cast<std::size_t>(n - 1)];
}

// Hands back the caller's own pointer; a null one is returned as it came, with nothing written.
CGVector* PRJResistanceP::getUnitVector(CGVector* out) const {
    if (out) *out = unitVector;
    return out;
}

// The list takes the point by reference, so null is filtered out here and leaves the curve
// unchanged.
void PRJResistanceP::insertCurvePoint(const PRJResCurvePoint* point) {
    if (point) curve.insert(*point);
}
void PRJResistanceP::removeCurvePoints(float x) { curve.removeAll(x); }
void PRJResistanceP::removeCurvePointAt(std::size_t index) { curve.removeAt(index); }
void PRJResistanceP::getCurvePoint(PRJResCurvePoint* out, std::size_t index) const {
    if (out) curve.get(out->x, out->y, index);
}
void PRJResistanceP::findCurvePoint(PRJResCurvePoint* out, float x) const {
    if (out) curve.find(out->x, out->y, x);
}

namespace {
// The stored A word fills both the loss coefficient and the A coefficient, so either formula shows
// the current value. A sheet without this sub-sheet passes null and is skipped.
void initialiseBlock(qardata::ResistanceLossData* sheet, const PRJResistanceP::DirectionBlock& b) {
    if (!sheet) return;
    sheet->getFreeAreaRatio().initialise(b.freeAreaRatio);
    sheet->getLossCoefficient().initialise(b.coeffA);
    sheet->getACoefficient().initialise(b.coeffA);
    sheet->getBCoefficient().initialise(b.coeffB);
    sheet->getLengthScale().initialise(b.lengthScale);
    sheet->getIndex().initialise(b.powerIndex);
}

// Positions 0, 1 and 2 stand for x, y and z. Callers test the result for null before using it.
qardata::NumericValue<double>* triplet(qardata::DoubleTriplet& angles, unsigned position) {
    return angles.getMember(position);
}
}  // namespace

// A data set of another type, or null, skips the resistance part and goes straight to the base.
void PRJResistanceP::getData(qardata::DataSet* dataSet) {
    if (auto* sheet = dynamic_cast<qardata::ResistanceDataSet*>(dataSet)) {
        sheet->getResistanceType().initialise(zeroOrOne(resistanceModel));
        // Modes above 2 have no choice on the sheet and show as the first one; the stored mode
        // itself is not changed by showing it.
        sheet->getLossCoefficientBasedOn().initialise(lossCoefficientMode <= 2 ? lossCoefficientMode : 0u);
        sheet->getFormulaType().initialise(zeroOrOne(resistanceModelType));
        // The member counts axes from 1 and the sheet from 0: a stored 3 shows as choice 2.
        // Anything other than 2 or 3 shows as choice 0, the x axis.
        sheet->getDirection().initialise(sheetDirection == 2 || sheetDirection == 3 ? sheetDirection - 1 : 0u);
        // Planar and z are both filled from blocks[2], so switching the model on the sheet starts
        // from the same numbers.
        initialiseBlock(sheet->getPlanar(), blocks[2]);
        initialiseBlock(sheet->getX0(), blocks[0]);
        initialiseBlock(sheet->getY0(), blocks[1]);
        initialiseBlock(sheet->getZ0(), blocks[2]);
        sheet->getExternalAngledResistance().initialise(flowDirection == 1 ? 1u : 0u);
        const double components[] = {unitVector.x, unitVector.y, unitVector.z};
        for (unsigned i = 0; i < 3; ++i)
            if (auto* v = triplet(sheet->getAngles(), i)) v->initialise(components[i]);
        sheet->getTransparentToRadiation().initialise(transparent != 0);
        sheet->getLengthUnit().initialise(blocks[0].lengthScaleUnit);
        sheet->getInverseLengthUnit().initialise(blocks[0].coeffAUnit);
        unsigned shown = 0;
        const bool any = sheet->getConcentrationName().selectValidCode(concentrationNumber, shown);
        sheet->setHasConcentrations(any);
        sheet->getActivateFilter().initialise(filtrationActive != 0);
        sheet->getConcentrationName().initialise(shown);
        for (unsigned i = 0; i < concentrationCount; ++i)
            if (auto* e = sheet->getEfficiency(i)) e->initialise(efficiencies[i]);
        sheet->getReferenceLength().initialise(referenceLength);
        // The stored number moves only when the sheet is applied; marking
        // the choice edited makes an apply keep the number shown.
        if (shown != concentrationNumber) sheet->getConcentrationName().setModified();
        sheet->refreshEnabledStates();
    }
    PRJProperty::getData(dataSet);
}

void PRJResistanceP::applyResistanceData(qardata::ResistanceLossData& n, qardata::ResistanceLossData& o,
                                         DirectionBlock& b, qardata::DataChangeRecord* change) {
    using sheetexchange::apply;
    // apply stands first so that the ratio is taken even without a change record. Swapping the
    // operands would drop the edit whenever change is null.
    if (apply(n.getFreeAreaRatio(), o.getFreeAreaRatio(), b.freeAreaRatio) && change)
        change->setMaterialValuesChanged();
    // The advanced formula's A and the standard formula's loss coefficient
    // share one word; the formula decides which property feeds it.
    if (resistanceModelType == 1)
        apply(n.getACoefficient(), o.getACoefficient(), b.coeffA);
    else
        apply(n.getLossCoefficient(), o.getLossCoefficient(), b.coeffA);
    apply(n.getBCoefficient(), o.getBCoefficient(), b.coeffB);
    apply(n.getLengthScale(), o.getLengthScale(), b.lengthScale);
    apply(n.getIndex(), o.getIndex(), b.powerIndex);
}

// Each edited property follows the same order: the old sheet receives the value still held, then
// the member is overwritten. Reversing the two would put the new value into the old sheet. Both
// sheets must be resistance sheets, otherwise only the base's part is applied.
void PRJResistanceP::setData(qardata::DataSet* newData, qardata::DataSet* oldData,
                             qardata::DataChangeRecord* change) {
    auto* n = dynamic_cast<qardata::ResistanceDataSet*>(newData);
    auto* o = dynamic_cast<qardata::ResistanceDataSet*>(oldData);
    if (n && o) {
        unsigned index = 0;
        if (n->getResistanceType().getModifiedValue(index)) {
            o->getResistanceType().setModifiedValue(zeroOrOne(resistanceModel));
            resistanceModel = index == 0 ? 0u : 1u;
        }
        // An index above 2 is ignored entirely: neither the old sheet nor the member changes.
        if (n->getLossCoefficientBasedOn().getModifiedValue(index) && index <= 2) {
            o->getLossCoefficientBasedOn().setModifiedValue(lossCoefficientMode <= 2 ? lossCoefficientMode : 0u);
            lossCoefficientMode = index;
        }
        // Has to come before the loss sub-sheets, because applyResistanceData reads this member to
        // choose between the A coefficient and the loss coefficient.
        if (n->getFormulaType().getModifiedValue(index)) {
            o->getFormulaType().setModifiedValue(zeroOrOne(resistanceModelType));
            resistanceModelType = index == 0 ? 0u : 1u;
        }
        // The reverse of the mapping in getData: choice 2 is stored as 3, the z axis.
        if (n->getDirection().getModifiedValue(index) && index <= 2) {
            o->getDirection().setModifiedValue(sheetDirection == 2 || sheetDirection == 3 ? sheetDirection - 1 : 0u);
            sheetDirection = index + 1;
        }
        // Tests the model as just updated above. If one apply switches from planar to volume, the
        // edits of the x, y and z sub-sheets are taken and those of the planar one are not.
        if (resistanceModel == 0) {
            if (n->getPlanar() && o->getPlanar()) applyResistanceData(*n->getPlanar(), *o->getPlanar(), blocks[2], change);
        } else {
            qardata::ResistanceLossData* edited[] = {n->getX0(), n->getY0(), n->getZ0()};
            qardata::ResistanceLossData* previous[] = {o->getX0(), o->getY0(), o->getZ0()};
            for (std::size_t i = 0; i < 3; ++i)
                if (edited[i] && previous[i]) applyResistanceData(*edited[i], *previous[i], blocks[i], change);
        }
        if (n->getExternalAngledResistance().getModifiedValue(index)) {
            o->getExternalAngledResistance().setModifiedValue(flowDirection == 1 ? 1u : 0u);
            flowDirection = index == 1 ? 1u : 0u;
        }
        // Pointers to the members, so that the loop writes each edited component straight into the
        // vector.
        double* components[] = {&unitVector.x, &unitVector.y, &unitVector.z};
        for (unsigned i = 0; i < 3; ++i) {
            auto* edited = triplet(n->getAngles(), i);
            auto* previous = triplet(o->getAngles(), i);
            if (edited && previous) sheetexchange::apply(*edited, *previous, *components[i]);
        }
        bool flag = false;
        if (n->getTransparentToRadiation().getModifiedValue(flag)) {
            o->getTransparentToRadiation().setModifiedValue(transparent != 0);
            transparent = flag ? 1u : 0u;
        }
        unsigned unit = 0;
        // The sheet's length unit is shown from the x block; a new choice is stored there and for
        // the reference length as well.
        if (n->getLengthUnit().getModifiedValue(unit)) {
            o->getLengthUnit().setModifiedValue(blocks[0].lengthScaleUnit);
            blocks[0].lengthScaleUnit = unit;
            referenceLengthUnit = unit;
        }
        sheetexchange::apply(n->getInverseLengthUnit(), o->getInverseLengthUnit(), blocks[0].coeffAUnit);
        if (n->getActivateFilter().getModifiedValue(flag)) {
            o->getActivateFilter().setModifiedValue(filtrationActive != 0);
            filtrationActive = flag ? 1u : 0u;
        }
        unsigned number = 0;
        // Only a number of a stored efficiency can become the shown one.
        if (n->getConcentrationName().getModifiedValue(number) && number < concentrationCount) {
            o->getConcentrationName().setModifiedValue(concentrationNumber);
            concentrationNumber = number;
        }
        for (unsigned i = 0; i < concentrationCount; ++i) {
            auto* edited = n->getEfficiency(i);
            auto* previous = o->getEfficiency(i);
            if (edited && previous) sheetexchange::apply(*edited, *previous, efficiencies[i]);
        }
        sheetexchange::apply(n->getReferenceLength(), o->getReferenceLength(), referenceLength);
    }
    // Runs even when the sheets were of another type, so the base's properties are applied either
    // way.
    PRJProperty::setData(newData, oldData, change);
}

// Sets six digits and scientific notation on the caller's stream and does not restore the earlier
// format itself.
std::ostream& PRJResistanceP::dump(std::ostream& out) {
    printHeader(out);
    out.precision(6);
    out.setf(std::ios::scientific, std::ios::floatfield);
    printLabelled(out, "ResistanceModel", resistanceModel);
    printLabelled(out, "ResistanceModelType", resistanceModelType);
    printLabelled(out, "LossCoefficientMode", lossCoefficientMode);
    printLabelled(out, "Transparent", transparent);
    out << '\n';
    // Directions are printed from 0, so x, y and z appear as 0, 1 and 2, one less than the axis
    // codes the getters take.
    for (int i = 0; i < 3; ++i) {
        const DirectionBlock& b = blocks[static_cast<std::size_t>(i)];
        out << "    ";
        printLabelled(out, "Direction", i);
        out << "    ";
        printLabelled(out, "FreeAreaRatio", b.freeAreaRatio);
        printValue(out, 2, "LengthScale", b.lengthScale, static_cast<int>(b.lengthScaleUnit));
        out << "    ";
        printLabelled(out, "CoeffA", b.coeffA);
        out << "    ";
        printLabelled(out, "CoeffB", b.coeffB);
        out << "    ";
        printLabelled(out, "PowerIndex", b.powerIndex);
        out << '\n';
    }
    printLabelled(out, "Flow Direction", flowDirection == 1 ? "Angled" : "Normal");
    // The vector is printed only for angled flow, the one case in which the line above reads
    // Angled.
    if (flowDirection == 1) {
        out << "    " << "    " << "Unit-Vector:" << '\n';
        unitVector.print(out);
    }
    for (float e : efficiencies) {
        out << "    ";
        printLabelled(out, "Filtration", e);
    }
    out << "    ";
    printLabelled(out, "Filtration Active", filtrationActive);
    return printRule(out);
}
