/*
 * Keeps the two figures of a heat pipe and the unit index chosen for each, and carries them
 * between the object, a fixed-size record and a property sheet. The figures stay in K/W and W
 * throughout: changing a unit index changes how a figure is shown, and nothing here converts the
 * figure itself. Values from a record are checked as a set before one of them is taken, while
 * edits from a sheet arrive field by field. A new field has to be added to copying, dump, the
 * record and both sheet methods.
 */
#include "model/assemblies/PRJHeatPipe.h"

#include "datasets/object/HeatPipeDataSet.h"
#include "model/assemblies/SheetHiding.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/IdentityBytes.h"
#include "properties/UnitEnum.h"
#include "properties/Units.h"

#include <cmath>

namespace {

constexpr int solidCuboidType = 1;
constexpr int monitorPointType = 13;
// These codes are compared with getObjectType() values. The pipe's own code, 52, is not among the
// three, so one heat pipe cannot be put inside another.
constexpr int networkCuboidType = 51;

// The number of display units of a quantity.
std::uint32_t unitCount(unsigned unitType)
{
    // Starts at 0 so that a lookup which leaves the count alone yields no valid index, and
    // setFromRecord then refuses the record. Only the count is wanted; the returned keywords are
    // dropped.
    unsigned count = 0;
    qardata::detail::unitKeywords(unitType, count);
    return count;
}

void hideWhatAPipeLacks(qardata::LocationDataSet& sheet)
{
    using namespace sheethiding;
    hide(sheet, Size | Collapse, Surface | SurfaceExchange | Thermal | Radiation | Material);
}

} // namespace

void PRJHeatPipeRecord::setIdentity(const ReferenceIdentity& identity)
{
    identitybytes::write(data() + Identity, identity);
}

ReferenceIdentity PRJHeatPipeRecord::getIdentity() const { return identitybytes::read(data() + Identity); }

PRJHeatPipe::PRJHeatPipe() = default;
PRJHeatPipe::PRJHeatPipe(const ReferenceIdentity& identity) : PRJAssembly(identity) {}
PRJHeatPipe::PRJHeatPipe(const PRJTransfObjRecord& record) : PRJAssembly(record) {}
PRJHeatPipe::PRJHeatPipe(const PRJHeatPipe& other) : PRJAssembly(other) { copyOwnFields(other); }
PRJHeatPipe::~PRJHeatPipe() = default;

PRJHeatPipe& PRJHeatPipe::operator=(const PRJHeatPipe& other)
{
    if (this == &other)
        return *this;
    PRJAssembly::operator=(other);
    copyOwnFields(other);
    return *this;
}

// Shared by the copy constructor and the assignment, each of which lets PRJAssembly copy its part
// first. A field left out here would keep its default in a copy and its old value after an
// assignment.
void PRJHeatPipe::copyOwnFields(const PRJHeatPipe& other)
{
    effectiveThermalResistance = other.effectiveThermalResistance;
    maximumHeatFlow = other.maximumHeatFlow;
    resistanceUnit = other.resistanceUnit;
    powerUnit = other.powerUnit;
}

void PRJHeatPipe::accept(QARVisitor& visitor)
{
    visitor.visit(this);
    PRJAssembly::accept(visitor);
}

PRJTransfObj* PRJHeatPipe::clone() const
{
    auto* copy = new PRJHeatPipe(*this);
    // The copy constructor keeps the source's serial, so without this step two objects would
    // answer to the same one.
    copy->renewSerial();
    return copy;
}

bool PRJHeatPipe::acceptsChildType(int type) const
{
    return type == solidCuboidType || type == monitorPointType || type == networkCuboidType;
}

std::ostream& PRJHeatPipe::dump(std::ostream& out) const
{
    // The order differs from that of the record: heat flow comes before resistance, and the power
    // unit before the resistance unit. Whoever reads the lines by position depends on it.
    out << maximumHeatFlow << '\n' << effectiveThermalResistance << '\n' << powerUnit << '\n' << resistanceUnit << '\n';
    return PRJAssembly::dump(out);
}

PRJHeatPipeRecord PRJHeatPipe::getRecord() const
{
    PRJHeatPipeRecord record;
    ReferenceIdentity identity;
    getIdentity(identity);
    record.setIdentity(identity);
    record.setDouble(PRJHeatPipeRecord::EffectiveThermalResistance, effectiveThermalResistance);
    record.setDouble(PRJHeatPipeRecord::MaximumHeatFlow, maximumHeatFlow);
    record.setUInt32(PRJHeatPipeRecord::ResistanceUnit, resistanceUnit);
    record.setUInt32(PRJHeatPipeRecord::PowerUnit, powerUnit);
    return record;
}

bool PRJHeatPipe::setFromRecord(const PRJHeatPipeRecord& record)
{
    const double resistance = record.getDouble(PRJHeatPipeRecord::EffectiveThermalResistance);
    const double heatFlow = record.getDouble(PRJHeatPipeRecord::MaximumHeatFlow);
    const std::uint32_t rUnit = record.getUInt32(PRJHeatPipeRecord::ResistanceUnit);
    const std::uint32_t pUnit = record.getUInt32(PRJHeatPipeRecord::PowerUnit);
    // All four values are tested before the first assignment, which is what lets a refused record
    // leave the pipe untouched. Indices count from 0, so with three units 2 passes and 3 is
    // refused.
    if (!std::isfinite(resistance) || !std::isfinite(heatFlow) ||
        rUnit >= unitCount(qardata::UnitEnum::Resistance) || pUnit >= unitCount(qardata::UnitEnum::Power))
        return false;
    const ReferenceIdentity identity = record.getIdentity();
    // Only the name is used; the serial in the record is ignored.
    setName(identity.name);
    effectiveThermalResistance = resistance;
    maximumHeatFlow = heatFlow;
    resistanceUnit = rUnit;
    powerUnit = pUnit;
    return true;
}

void PRJHeatPipe::getData(qardata::DataSet* dataSet)
{
    if (auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet))
        hideWhatAPipeLacks(*location);
    if (auto* sheet = dynamic_cast<qardata::HeatPipeDataSet*>(dataSet)) {
        sheet->resistanceUnit.initialise(resistanceUnit);
        sheet->effectiveThermalResistance.initialise(effectiveThermalResistance);
        sheet->powerUnit.initialise(powerUnit);
        sheet->maximumHeatFlow.initialise(maximumHeatFlow);
    }
    // The pipe offers no "ignoreGeometry": the assembly's own fill is passed
    // over.
    PRJTransfObj::getData(dataSet);
}

void PRJHeatPipe::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet, qardata::DataChangeRecord& record)
{
    auto* next = dynamic_cast<qardata::HeatPipeDataSet*>(newSet);
    auto* old = dynamic_cast<qardata::HeatPipeDataSet*>(oldSet);
    if (next && old) {
        unsigned unit = 0;
        double value = 0.0;
        if (next->resistanceUnit.getModifiedValue(unit)) {
            // The old set receives the value still held, so this must come before the member is
            // overwritten. The same order holds for the four fields, and a field that was not
            // modified leaves both the old set and the change record alone.
            old->resistanceUnit.setModifiedValue(resistanceUnit);
            resistanceUnit = unit;
            record.setValuesChanged();
        }
        if (next->effectiveThermalResistance.getModifiedValue(value)) {
            old->effectiveThermalResistance.setModifiedValue(effectiveThermalResistance);
            effectiveThermalResistance = value;
            record.setValuesChanged();
        }
        if (next->powerUnit.getModifiedValue(unit)) {
            old->powerUnit.setModifiedValue(powerUnit);
            powerUnit = unit;
            record.setValuesChanged();
        }
        if (next->maximumHeatFlow.getModifiedValue(value)) {
            old->maximumHeatFlow.setModifiedValue(maximumHeatFlow);
            maximumHeatFlow = value;
            record.setValuesChanged();
        }
    }
    // Runs even when the casts above fail, so the general properties are still applied from other
    // kinds of sheet. As in getData, the assembly's own step is passed over.
    PRJTransfObj::setData(newSet, oldSet, record);
}
