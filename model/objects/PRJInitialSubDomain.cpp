#include "model/objects/PRJInitialSubDomain.h"

#include "datasets/object/InitialSubDomainDataSet.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/IdentityBytes.h"
#include "core/DisplayUnitRecord.h"
#include "properties/AttributeNotifierInterface.h"

#include <cstring>

namespace {

constexpr std::size_t userValueOffset = PRJInitVar::UserValue;
constexpr std::size_t initTypeOffset = PRJInitVar::InitType;
constexpr std::int32_t userSpecified = 1;

using Sheet = qardata::InitialSubDomainDataSet;

// The single variables in the order they are filled and applied.
struct SingleRow {
    std::int32_t variable;
    qardata::NumericValue<double>& (*property)(Sheet&);
};
const SingleRow singleRows[] = {
    {2, [](Sheet& s) -> qardata::NumericValue<double>& { return s.xVelocity; }},
    {3, [](Sheet& s) -> qardata::NumericValue<double>& { return s.yVelocity; }},
    {4, [](Sheet& s) -> qardata::NumericValue<double>& { return s.zVelocity; }},
    {1, [](Sheet& s) -> qardata::NumericValue<double>& { return s.pressure; }},
    {7, [](Sheet& s) -> qardata::NumericValue<double>& { return s.temperature; }},
    {15, [](Sheet& s) -> qardata::NumericValue<double>& { return s.turbVis; }},
    {5, [](Sheet& s) -> qardata::NumericValue<double>& { return s.kETurb; }},
    {6, [](Sheet& s) -> qardata::NumericValue<double>& { return s.dissTurb; }},
    {13, [](Sheet& s) -> qardata::NumericValue<double>& { return s.density; }},
};

constexpr std::int32_t concentrationIds[] = {8, 9, 10, 11, 12, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93};

// Which word of the host's display-unit record each unit property shows.
struct UnitRow {
    std::size_t entry;
    qardata::Property& (*property)(Sheet&);
};
const UnitRow unitRows[] = {
    {10, [](Sheet& s) -> qardata::Property& { return s.velocityUnit; }},
    {13, [](Sheet& s) -> qardata::Property& { return s.pressureUnit; }},
    {4, [](Sheet& s) -> qardata::Property& { return s.temperatureUnit; }},
    {16, [](Sheet& s) -> qardata::Property& { return s.dynamicViscosityUnit; }},
    {30, [](Sheet& s) -> qardata::Property& { return s.specificEnergyUnit; }},
    {31, [](Sheet& s) -> qardata::Property& { return s.specificPowerUnit; }},
    {17, [](Sheet& s) -> qardata::Property& { return s.densityUnit; }},
    {44, [](Sheet& s) -> qardata::Property& { return s.concentrationUnit; }},
};

void hideWhatASubDomainLacks(qardata::LocationDataSet& sheet)
{
    qardata::AttachmentDataSet& a = sheet.getAttachments();
    a.invalidateSurfaceAttachment();
    a.invalidateSurfaceExchangeAttachment();
    a.invalidateThermalAttachment();
    a.invalidateRadiationAttachment();
    a.invalidateMaterialAttachment();
    a.invalidateGridConstraintAttachment();
    sheet.deActivate.setValid(false);
    sheet.hide.setValid(false);
    sheet.collapse.setValid(false);
    sheet.localizeGrid.setValid(false);
}

double shown(const PRJInitVarList& list, std::int32_t id)
{
    float value = 0.0f;
    PRJInitialSubDomain::getInitialValue(list, id, value);
    return value;
}

void applyEdit(qardata::NumericValue<double>& next, qardata::NumericValue<double>& old, PRJInitVarList& list,
               std::int32_t id)
{
    double value = 0.0;
    if (!next.getModifiedValue(value))
        return;
    old.setModifiedValue(shown(list, id));
    PRJInitialSubDomain::setInitialValue(list, id, static_cast<float>(value));
}

} // namespace

PRJInitialSubDomain::PRJInitialSubDomain() { setStatus(ProductFeature::Thermal); }

PRJInitialSubDomain::PRJInitialSubDomain(const ReferenceIdentity& identity) : PRJCuboid(identity)
{
    setStatus(ProductFeature::Thermal);
}

PRJInitialSubDomain::PRJInitialSubDomain(const PRJTransfObjRecord& record) : PRJCuboid(record)
{
    setStatus(ProductFeature::Thermal);
}

PRJInitialSubDomain::PRJInitialSubDomain(const ReferenceIdentity& identity, const CGVector& position,
                                         const CGVector& size)
    : PRJCuboid(identity, position, size)
{
    setStatus(ProductFeature::Thermal);
}

PRJInitialSubDomain::~PRJInitialSubDomain() = default;

void PRJInitialSubDomain::accept(QARVisitor& visitor) { visitor.visit(this); }

void PRJInitialSubDomain::visitGridConstraint(KeyListable*, TransientTimeCollector*) {}

bool PRJInitialSubDomain::getInitialValue(const PRJInitVarList& list, std::int32_t variableId, float& value)
{
    const PRJInitVar* entry = list.find(variableId);
    if (!entry)
        return false;
    value = entry->userValue;
    return true;
}

void PRJInitialSubDomain::setInitialValue(PRJInitVarList& list, std::int32_t variableId, float value)
{
    if (PRJInitVar* entry = list.find(variableId)) {
        entry->userValue = value;
        return;
    }
    PRJInitVar::Record record;
    ReferenceIdentity identity;
    qarserial serial;
    serial.generate();
    identity.serial = serial.reversed();
    std::strcpy(identity.name, "Initial Value");
    identitybytes::write(record.data(), identity);
    record.setInt32(PRJInitVar::VariableId, variableId);
    record.setInt32(initTypeOffset, userSpecified);
    record.setFloat(userValueOffset, value);
    list.put(record);
}

void PRJInitialSubDomain::getData(qardata::DataSet* dataSet)
{
    auto* sheet = dynamic_cast<Sheet*>(dataSet);
    auto* location = dynamic_cast<qardata::LocationDataSet*>(dataSet);
    if (location)
        hideWhatASubDomainLacks(*location);
    PRJTransfObj::getData(dataSet);
    if (!sheet)
        return;
    for (const SingleRow& row : singleRows)
        row.property(*sheet).initialise(shown(initialValues, row.variable));
    for (std::int32_t id : concentrationIds)
        if (qardata::NumericValue<double>* property = sheet->getConcentrationProperty(id))
            property->initialise(shown(initialValues, id));
    if (AttributeNotifierInterface* host = sheet->getAttachments().getAttributeNotifier()) {
        DisplayUnitRecord units;
        host->getUnitIndexRecord(units);
        for (const UnitRow& row : unitRows)
            if (row.entry < units.units.size() && units.units[row.entry] >= 0)
                if (auto* unit = dynamic_cast<qardata::Value<unsigned>*>(&row.property(*sheet)))
                    unit->initialise(static_cast<unsigned>(units.units[row.entry]));
    }
    sheet->updateEnabledStates();
}

void PRJInitialSubDomain::setData(qardata::DataSet* newSet, qardata::DataSet* oldSet,
                                  qardata::DataChangeRecord& record)
{
    auto* next = dynamic_cast<Sheet*>(newSet);
    auto* old = dynamic_cast<Sheet*>(oldSet);
    if (next && old) {
        for (const SingleRow& row : singleRows)
            applyEdit(row.property(*next), row.property(*old), initialValues, row.variable);
        for (std::int32_t id : concentrationIds) {
            qardata::NumericValue<double>* n = next->getConcentrationProperty(id);
            qardata::NumericValue<double>* o = old->getConcentrationProperty(id);
            if (n && o)
                applyEdit(*n, *o, initialValues, id);
        }
    }
    PRJTransfObj::setData(newSet, oldSet, record);
}
