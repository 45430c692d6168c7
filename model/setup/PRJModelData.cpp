/*
 * Keeps the model set-up as one plain record plus a list of numbered concentration entries. Each
 * constructor sets record_ and then builds entries numbered from 1, so an entry's number is its
 * list index plus one. The setters and the record and fluid queries check the number first and
 * then search the list through getConcentration. Since clearEntries can empty the list, a valid
 * number may still find no entry, and these methods answer that case as they answer a bad number.
 * Unit set-up is guarded by a flag that all instances share.
 */
#include "model/setup/PRJModelData.h"

#include <ostream>

#include "model/attributes/PRJFluidP.h"
#include "model/entity/QARVisitor.h"
#include "model/setup/RecordFields.h"
#include "model/setup/RecordInitialisers.h"

namespace {

// A new record: the project's initial one, but day 0 at noon.
constexpr RecordDefault newModelData[] = {
    intField(4, 1),        floatField(40, 50.0f), intField(48, 1),  floatField(52, 7600.0f),
    floatField(60, 1.0f),  floatField(72, 8.0f),  floatField(76, 1.0f), intField(92, 1),
    floatField(116, 43200.0f), intField(140, 1),
};

// The unit fields and the display-unit entry each one follows.
constexpr struct {
    std::size_t offset;
    // An index into the array of 32-bit display units, not a byte offset. Entry 64 is read, so a
    // non-null array passed to setupUnits needs at least 65 elements.
    std::size_t unitEntry;
} modelDataUnitFields[] = {{44, 0}, {56, 64}, {64, 64}};

bool unitsSetUp = false;

// Both ends count: 1 and 15 pass, 0 and 16 do not. A negative number converted to unsigned becomes
// huge and fails the upper test.
bool validNumber(std::uint32_t number) { return number >= 1 && number <= PRJModelData::concentrationCount; }

}  // namespace

namespace qarcore::testing {
void resetModelDataUnitSetup() { unitsSetUp = false; }
}  // namespace qarcore::testing

PRJModelData::PRJModelData() {
    record_ = newRecord();
    createConcentrations();
}

PRJModelData::PRJModelData(const Record& record) {
    record_ = record;
    createConcentrations();
}

PRJModelData::PRJModelData(const Record& record, const std::vector<PRJFluidP*>& fluids) {
    record_ = record;
    for (std::uint32_t k = 1; k <= concentrationCount; ++k) {
        // Numbers start at 1 and the vector at 0. With three fluids, concentrations 1 to 3 take
        // fluids[0] to fluids[2], and 4 to 15 get null.
        PRJFluidP* fluid = k <= fluids.size() ? fluids[k - 1] : nullptr;
        entries_.push_back(std::make_unique<CountedRef>(k, 0, fluid, 0));
    }
}

PRJModelData::~PRJModelData() = default;

void PRJModelData::createConcentrations() { fillConcentrations(); }

void PRJModelData::fillConcentrations() {
    // Numbering continues from the current size, so an emptied list gets 1 to 15 again and a full
    // one is left alone.
    while (entries_.size() < concentrationCount)
        entries_.push_back(std::make_unique<CountedRef>(static_cast<std::uint32_t>(entries_.size() + 1), 0, nullptr, 0));
}

void PRJModelData::accept(QARVisitor& visitor) {
    visitor.visit(this);
    for (const auto& entry : entries_) entry->accept(visitor);
    visitor.endVisit(this);
}

PRJModelData::Record PRJModelData::defaultRecord() { return defaultRecord(nullptr); }

PRJModelData::Record PRJModelData::defaultRecord(const DisplayUnitRecord* displayUnits) {
    Record record;
    initModelDataRecord(record, displayUnits);
    return record;
}

PRJModelData::Record PRJModelData::newRecord() { return makeDefaultRecord<recordSize>(newModelData); }

// Does no range check of its own; a number without an entry simply ends the search with null. The
// entry stays owned by the list, so the pointer dies with clearEntries.
CountedRef* PRJModelData::getConcentration(std::uint32_t number) const {
    for (const auto& entry : entries_)
        if (entry->getNumber() == number) return entry.get();
    return nullptr;
}

bool PRJModelData::setConcentration(const ConcentrationRecord& record, PRJFluidP* fluid) {
    return setConcentration(record.getUInt32(0), record.getUInt32(4), fluid, record.getUInt32(60));
}

bool PRJModelData::setConcentration(std::uint32_t number, std::uint32_t solve, PRJFluidP* fluid,
                                    std::uint32_t reverse) {
    CountedRef* entry = validNumber(number) ? getConcentration(number) : nullptr;
    // Leaves before any write, so a refused call changes nothing.
    if (!entry) return false;
    // The entry's id slot holds the solve flag, which is why dump prints getId as the solve value.
    entry->setId(solve);
    entry->setReverse(reverse);
    entry->reset(fluid);
    return true;
}

void PRJModelData::getEntries(std::vector<ConcentrationRecord>& records) const {
    records.clear();
    for (std::uint32_t k = 1; k <= concentrationCount; ++k)
        if (const CountedRef* entry = getConcentration(k)) {
            ConcentrationRecord r;
            records.push_back(entry->getRecord(r));
        }
}

PRJModelData::ConcentrationRecord PRJModelData::getConcentrationRecord(std::uint32_t number) const {
    ConcentrationRecord record;
    // After clearEntries a number within range also yields a record with only its number set.
    const CountedRef* entry = validNumber(number) ? getConcentration(number) : nullptr;
    if (entry)
        entry->getRecord(record);
    else
        record.setUInt32(0, number);
    return record;
}

PRJFluidP* PRJModelData::getConcentrationFluid(std::uint32_t number) const {
    const CountedRef* entry = validNumber(number) ? getConcentration(number) : nullptr;
    // The cast also gives null when the entry refers to something that is not a PRJFluidP.
    return entry ? dynamic_cast<PRJFluidP*>(entry->get()) : nullptr;
}

void PRJModelData::clearConcentrationFluid(std::uint32_t number) {
    if (CountedRef* entry = validNumber(number) ? getConcentration(number) : nullptr) entry->reset(nullptr);
}

void PRJModelData::setupUnits(const std::int32_t* displayUnits) {
    if (unitsSetUp) return;
    // Set even when displayUnits is null, so a call for base units uses up the one effective call
    // as well.
    unitsSetUp = true;
    for (const auto& field : modelDataUnitFields)
        record_.setInt32(field.offset, displayUnits ? displayUnits[field.unitEntry] : 0);
}

std::ostream& PRJModelData::dump(std::ostream& out) const {
    out << recordfields::dumpRule << '\n' << " ModelData " << '\n';
    static constexpr struct {
        const char* label;
        std::size_t offset;
    } flags[] = {
        {"   Solution type ", SolutionType},
        {"   Dimensionality ", Dimensionality},
        {"   Radiation On/Off ", Radiation},
        {"   Steady/transient ", SteadyTransient},
        {"   Store Mass Flux? ", StoreMassFlux},
        {"   Store Heat Flux? ", StoreHeatFlux},
        {"   Store GradT? ", StoreGradT},
        {"   Store Bn? ", StoreBnAndSc},
        {"   Store Power Density? ", StorePowerDensity},
        {"   Store Visibility Distance? ", StoreVisibilityDistance},
    };
    for (const auto& f : flags) out << f.label << record_.getInt32(f.offset) << '\n';
    out << "   Maximum Visibility Distance " << record_.getFloat(MaxVisibilityDistance) << '\n';
    out << "   Specific Extinction Coefficient " << record_.getFloat(ExtinctionInEffect) << '\n';
    out << "   Visibility species Conc  " << record_.getUInt32(VisibilityConcentration) << '\n';
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const CountedRef& entry = *entries_[i];
        // Declared inside the loop so that each entry starts from an empty name and cannot show
        // the one before.
        std::string fluid;
        entry.getName(fluid);
        out << "   Solve Conc" << i << entry.getId() << '\n';
        out << "   Conc Fluid " << fluid << '\n';
        out << "   Reverse Conc" << i << entry.getReverse() << '\n';
    }
    out << "   Store MRT? " << record_.getInt32(StoreMRT) << '\n';
    out << "   North Axis " << record_.getInt32(NorthAxis) << '\n';
    out << "   North Angle " << record_.getFloat(NorthAngle) << '\n';
    out << "   Latitude " << record_.getFloat(Latitude) << '\n';
    out << "   DayOfYear " << record_.getInt32(DayOfYear) << '\n';
    out << "   SolarTime " << record_.getFloat(SolarTime) << '\n';
    out << "   SolarIntensity " << record_.getFloat(SolarIntensity) << '\n';
    out << "   solveSolar " << record_.getInt32(SolveSolar) << '\n';
    out << "   FaceTemperature " << record_.getInt32(StoreSurfaceTemperatures) << '\n';
    out << recordfields::dumpRule << '\n';
    return out;
}
