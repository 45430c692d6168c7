// The project's set-up records read out and written back whole as their
// plain records, with the change bookkeeping and the observer calls that
// the rest of the library relies on.
#include <cstring>

#include "io/Messenger.h"
#include "model/attributes/PRJFluidP.h"
#include "model/entity/ProductFeature.h"
#include "core/NearlyEqual.h"
#include "model/objects/IdentityBytes.h"
#include "model/objects/PRJOverAll.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/ProjectObserver.h"
#include "model/setup/RecordIdentity.h"

namespace {

constexpr std::int32_t fluidKind = 1;
constexpr std::int32_t transientKind = 7;
constexpr std::int32_t noDomain = 22;
constexpr std::int32_t emMask = 2;
// Where the global settings name their ambient and radiant transients.
constexpr std::size_t ambientTransientAt = 88;
constexpr std::size_t radiantTransientAt = 140;
// Where a concentration record names its fluid.
constexpr std::size_t concentrationFluidAt = 8;

// The running product's analysis; a product that names none runs the
// thermal analysis, whose domain every standard project holds.
std::int32_t runningAnalysis() {
    const std::uint32_t analysis = getProductFeatureMasks().analysis;
    return static_cast<std::int32_t>(analysis != 0 ? analysis : ProductFeature::Thermal);
}

// The serial of the identity at the offset, in exchange order.
template <std::size_t N>
qarserial exchangeSerialAt(const RecordBuffer<N>& record, std::size_t offset) {
    return recordidentity::readSerial(record, offset).reversed();
}

// The sun's visibility and direction as the model data asks for them now.
struct SunDirection {
    std::int32_t visible = 0;
    double direction[3] = {0.0, 0.0, 0.0};

    bool sameAs(const SunDirection& other) const {
        return visible == other.visible && nearlyEqual(direction[0], other.direction[0]) &&
               nearlyEqual(direction[1], other.direction[1]) && nearlyEqual(direction[2], other.direction[2]);
    }
};

SunDirection sunDirectionOf(Project& project) {
    SunDirection sun;
    // The status code the solar model leaves is of no concern to a setter.
    const std::int32_t status = project.getStatusCode();
    sun.visible = project.calculateSolarVector(sun.direction);
    project.setStatusCode(status);
    return sun;
}

}  // namespace

// ---------------------------------------------------------------------------
// Model data

PRJModelData::Record& Project::getModelData(PRJModelData::Record& out) const {
    modelData_.getData(out);
    return out;
}

void Project::setModelData(const PRJModelData::Record& record) {
    PRJModelData::Record old;
    modelData_.getData(old);
    if (old.getInt32(PRJModelData::Dimensionality) != record.getInt32(PRJModelData::Dimensionality) ||
        old.getInt32(PRJModelData::SteadyTransient) != record.getInt32(PRJModelData::SteadyTransient))
        setChangeFlagA(1);
    if (old.getInt32(PRJModelData::Radiation) != record.getInt32(PRJModelData::Radiation)) lowerLevelWord(0);
    const bool solar = record.getInt32(PRJModelData::SolveSolar) != 0;
    SunDirection before;
    if (solar) before = sunDirectionOf(*this);
    modelData_.setData(record);
    if (solar) {
        const bool intensityGiven = record.getInt32(PRJModelData::SolarCalculationType) != 0;
        bool unchanged =
            old.getInt32(PRJModelData::SolarCalculationType) == record.getInt32(PRJModelData::SolarCalculationType) &&
            nearlyEqual(old.getFloat(PRJModelData::SolarIntensity), record.getFloat(PRJModelData::SolarIntensity));
        // The cloudiness only enters the intensity the solar model computes
        // itself; a given intensity does not depend on it.
        if (unchanged && !intensityGiven)
            unchanged = nearlyEqual(old.getFloat(PRJModelData::Cloudiness), record.getFloat(PRJModelData::Cloudiness));
        if (unchanged) unchanged = sunDirectionOf(*this).sameAs(before);
        if (!unchanged) setChangeFlagB(1);
    }
    if (changeObserver_) changeObserver_->modelSetupChanged();
}

// ---------------------------------------------------------------------------
// Electromagnetic records

PRJEMCSolCntl::Record& Project::getEMCSolCntl(PRJEMCSolCntl::Record& out) const {
    emSolverControl_.getData(out);
    return out;
}
void Project::setEMCSolCntl(const PRJEMCSolCntl::Record& record) {
    editFlag_ = 1;
    emSolverControl_.setData(record);
}

PRJEMCAdvCntl::Record& Project::getEMCAdvCntl(PRJEMCAdvCntl::Record& out) const {
    emAdvancedControl_.getData(out);
    return out;
}
void Project::setEMCAdvCntl(const PRJEMCAdvCntl::Record& record) {
    editFlag_ = 1;
    emAdvancedControl_.setData(record);
}

PRJFarField::Record& Project::getFarField(PRJFarField::Record& out) const {
    farField_.getData(out);
    return out;
}
void Project::setFarField(const PRJFarField::Record& record) {
    editFlag_ = 1;
    farField_.setData(record);
}

PRJCylindricalSurface::Record& Project::getCylindricalSurface(PRJCylindricalSurface::Record& out) const {
    cylindricalSurface_.getData(out);
    return out;
}
void Project::setCylindricalSurface(const PRJCylindricalSurface::Record& record) {
    editFlag_ = 1;
    cylindricalSurface_.setData(record);
}

PRJEMModelData::Record& Project::getEMModelData(PRJEMModelData::Record& out) const {
    emModelData_.getData(out);
    return out;
}
void Project::setEMModelData(const PRJEMModelData::Record& record) {
    editFlag_ = 1;
    emModelData_.setData(record);
    setChangeFlagA(1);
}

PRJEMCCellCombining::Record& Project::getEMCCellCombining(PRJEMCCellCombining::Record& out) const {
    emCellCombining_.getData(out);
    return out;
}
void Project::setEMCCellCombining(const PRJEMCCellCombining::Record& record) {
    editFlag_ = 1;
    emCellCombining_.setData(record);
}

PRJEMCBroadbandEmission::Record& Project::getEMCBroadbandEmission(PRJEMCBroadbandEmission::Record& out) const {
    emBroadbandEmission_.getData(out);
    return out;
}
void Project::setEMCBroadbandEmission(const PRJEMCBroadbandEmission::Record& record) {
    editFlag_ = 1;
    emBroadbandEmission_.setData(record);
}

// ---------------------------------------------------------------------------
// Turbulence, transient control, gravity, global settings, overall control

PRJTurbulence::Record& Project::getTurbulence(PRJTurbulence::Record& out) const {
    turbulence_.getData(out);
    return out;
}
void Project::setTurbulence(const PRJTurbulence::Record& record) {
    editFlag_ = 1;
    lowerLevelWord(0);
    turbulence_.setData(record);
    refreshVariables();
    if (changeObserver_) changeObserver_->modelSetupChanged();
}

PRJTransientControl::Record& Project::getTransientControl(PRJTransientControl::Record& out) const {
    transientControl_.getData(out);
    return out;
}
void Project::setTransientControl(const PRJTransientControl::Record& record) {
    editFlag_ = 1;
    setChangeFlagA(1);
    transientControl_.setData(record);
    if (changeObserver_) changeObserver_->transientSetupChanged(1);
}

PRJGravity::Record& Project::getGravity(PRJGravity::Record& out) const {
    gravity_.getData(out);
    return out;
}
void Project::setGravity(const PRJGravity::Record& record) {
    editFlag_ = 1;
    setChangeFlagB(1);
    gravity_.setData(record);
    if (changeObserver_) changeObserver_->modelSetupChanged();
}

PRJGlobalSettings::Record& Project::getGlobalSettings(PRJGlobalSettings::Record& out) const {
    if (globalSettings_)
        globalSettings_->getData(out);
    else
        out = PRJGlobalSettings::defaultRecord();
    return out;
}
void Project::setGlobalSettings(const PRJGlobalSettings::Record& record) {
    editFlag_ = 1;
    if (!globalSettings_) globalSettings_ = std::make_unique<PRJGlobalSettings>();
    PRJProperty* ambient = attributeLists_->findBySerial(transientKind, exchangeSerialAt(record, ambientTransientAt));
    PRJProperty* radiant = attributeLists_->findBySerial(transientKind, exchangeSerialAt(record, radiantTransientAt));
    globalSettings_->setData(record, ambient, radiant);
    if (changeObserver_) changeObserver_->modelSetupChanged();
}

PRJOverallControl::Record& Project::getOverallControl(PRJOverallControl::Record& out) const {
    overallControl_.getData(out);
    return out;
}
void Project::setOverallControl(const PRJOverallControl::Record& record) {
    editFlag_ = 1;
    overallControl_.setData(record);
    refreshVariables();
    if (changeObserver_) changeObserver_->solverControlChanged();
}

// ---------------------------------------------------------------------------
// Grid smoothing

PRJGridSmooth* Project::getGridSmoothFor(std::int32_t mask) {
    return const_cast<PRJGridSmooth*>(static_cast<const Project*>(this)->getGridSmoothFor(mask));
}

const PRJGridSmooth* Project::getGridSmoothFor(std::int32_t mask) const {
    if (mask == 0) mask = runningAnalysis();
    if (mask & ProductFeature::Thermal) return &thermalGridSmooth_;
    if (mask & ProductFeature::EM) return &emGridSmooth_;
    return &thermalGridSmooth_;
}

PRJGridSmooth::Record& Project::getGridSmooth(PRJGridSmooth::Record& out, std::int32_t mask) {
    getGridSmoothFor(mask)->getData(out);
    return out;
}

void Project::setGridSmooth(const PRJGridSmooth::Record& record) {
    editFlag_ = 1;
    setChangeFlagA(1);
    const std::int32_t mask = record.getInt32(PRJGridSmooth::ProductMask);
    auto store = [&record](PRJGridSmooth& target, std::int32_t status) {
        PRJGridSmooth::Record copy = record;
        copy.setInt32(PRJGridSmooth::ProductMask, status);
        target.setStatus(status);
        target.setData(copy);
    };
    if (mask & ProductFeature::Thermal) {
        thermalGridSmooth_.setStatus(mask);
        thermalGridSmooth_.setData(record);
    } else if (mask & ProductFeature::EM) {
        emGridSmooth_.setStatus(mask);
        emGridSmooth_.setData(record);
    } else if (mask == 0) {
        store(thermalGridSmooth_, ProductFeature::Thermal);
        store(emGridSmooth_, ProductFeature::EM);
    } else {
        Messenger().message(1000, 2, 999, "Grid smoothing record for no analysis of this library: not stored");
    }
    if (changeObserver_) changeObserver_->gridSmoothingChanged();
}

// ---------------------------------------------------------------------------
// The domain

std::int32_t Project::getDomainRecord(PRJTransfObjRecord& out) {
    PRJTransfObj* domain = geometricModel_ ? geometricModel_->getDomain(runningAnalysis()) : nullptr;
    if (!domain) {
        statusCode_ = noDomain;
        return 0;
    }
    fillGeometryRecord(out, domain);
    return 1;
}

std::int32_t Project::setDomainRecord(PRJTransfObjRecord& record) {
    editFlag_ = 1;
    if (!geometricModel_) return 0;
    std::int32_t result = 1;
    PRJTransfObj* domain = geometricModel_->findDomain(static_cast<std::uint32_t>(runningAnalysis()));
    ReferenceIdentity identity = identitybytes::read(record.data() + PRJTransfObjRecord::Identity);
    if (domain && domain->hasSerial(identity.serial)) {
        result = applyGeometryRecord(identity, record, 0) ? 1 : 0;
    } else {
        unsigned char serial[PRJTransfObjRecord::serialSize];
        record.getSerialBytes(PRJTransfObjRecord::Identity, serial);
        record.setIdentity(PRJTransfObjRecord::Identity, serial, "Domain");
        geometricModel_->replaceDomain(record);
    }
    if (PRJTransfObj* now =
            geometricModel_->findDomain(static_cast<std::uint32_t>(record.getInt32(PRJTransfObjRecord::Status))))
        identitybytes::write(record.data() + PRJTransfObjRecord::Identity, now);
    return result;
}

std::int32_t Project::getReservedRecord(PRJTransfObjRecord&) {
    statusCode_ = noDomain;
    return 0;
}

std::int32_t Project::setReservedRecord(PRJTransfObjRecord&) {
    editFlag_ = 1;
    return 0;
}

void Project::getEMDomainWords(std::int32_t words[5]) const {
    const auto* domain =
        dynamic_cast<const PRJOverAll*>(geometricModel_ ? geometricModel_->findDomain(emMask) : nullptr);
    for (int i = 0; i < 5; ++i) words[i] = domain ? domain->getRecordValues()[i] : 0;
}

void Project::setEMDomainWords(const std::int32_t words[5]) {
    auto* domain = dynamic_cast<PRJOverAll*>(geometricModel_ ? geometricModel_->findDomain(words[0]) : nullptr);
    if (!domain) return;
    editFlag_ = 1;
    domain->setRecordValues(words);
}

// ---------------------------------------------------------------------------
// Concentrations

PRJModelData::ConcentrationRecord Project::getConcentrationRecord(std::uint32_t number) const {
    return modelData_.getConcentrationRecord(number);
}

void Project::getConcentrations(std::vector<PRJModelData::ConcentrationRecord>& out) const {
    modelData_.getEntries(out);
}

bool Project::setConcentrationOnly(const PRJModelData::ConcentrationRecord& record) {
    const qarserial fluidSerial = exchangeSerialAt(record, concentrationFluidAt);
    PRJFluidP* fluid = nullptr;
    if (!fluidSerial.reversed().isNull())
        fluid = dynamic_cast<PRJFluidP*>(attributeLists_->findBySerial(fluidKind, fluidSerial));
    // The model data refuses a number outside 1 to 15: a host record cannot
    // address a concentration the model does not have.
    return modelData_.setConcentration(record, fluid);
}

bool Project::setConcentration(const PRJModelData::ConcentrationRecord& record) {
    if (!setConcentrationOnly(record)) return false;
    refreshVariables();
    return true;
}

void Project::setConcentrations(const std::vector<PRJModelData::ConcentrationRecord>& records) {
    for (const auto& record : records) setConcentrationOnly(record);
    refreshVariables();
}
