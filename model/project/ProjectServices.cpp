// The services that the interface layer and the gridder ask of a project:
// the state file, queries and flags, the accessors and user preferences,
// and the solver variables with their per-variable entries.
#include <algorithm>
#include <cstring>
#include <new>

#include "config/QARUserConfig.h"
#include "config/UnitsSettings.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/assemblies/PRJNetworkAssembly.h"
#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/entity/ProductFeature.h"
#include "model/objects/PRJOverAll.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/ProjectObserver.h"
#include "model/project/PropertyHandler.h"
#include "model/project/SolvedVariableList.h"
#include "model/project/VariableControlHelper.h"
#include "model/project/VariableEntryMatch.h"
#include "model/setup/ProjectStateFile.h"
#include "model/setup/RecordIdentity.h"
#include "solution/SolutionVariable.h"
#include "solution/SolutionVariableCatalogue.h"

namespace {

// Answers the interface layer and the gridder on behalf of a project: state value, object
// searches, model flags, preferences and solver variables. The solver part hangs on the domain
// fluid: refreshVariables builds or updates the solved-variable list from it, and
// ensureVariableEntries then walks that list to give variables their control entries. The walk
// keeps its place in a cursor shared by the whole process, so two walks cannot be interleaved.
// Control, solution and range entries are found by variable id, and the setters update an existing
// entry before they think of adding one.
constexpr int initialSubDomainType = 11;
constexpr int regionType = 17;
constexpr std::int32_t fluidKind = 1;
constexpr std::int32_t entityNotFound = 2;
// Left in statusCode_ by refreshVariables when the domain is missing or carries no fluid.
constexpr std::int32_t noDomainFluid = 4;

constexpr std::int32_t variableControlKind = 2;
constexpr std::int32_t initialValueKind = 10;
constexpr std::int32_t solverControlKind = 11;
// The id of the block-correction field, which getNumberOfVariables and getVariable leave out of
// kind 10 under the same condition. The two tests must stay alike, or the count and the walk would
// disagree.
constexpr std::int32_t blockVariable = 18;
constexpr std::uint32_t temperatureVariable = 7;

// The process-wide cursor of the solved-variable walk: the kind walked and
// the last id handed out.
struct VariableCursor {
    // Matches none of the kinds walked here, so a first call that asks for the next variable
    // starts a new walk.
    std::int32_t kind = -1;
    // Zero means that the walk has ended or found nothing.
    std::int32_t id = 0;
};
VariableCursor cursor;

// Appends an entry made from the record; without memory nothing is added
// and the answer is null.
template <class Entry, class Record>
Entry* appendEntry(std::deque<std::unique_ptr<Entry>>& list, const Record& record) {
    std::unique_ptr<Entry> entry(new (std::nothrow) Entry(record));
    if (!entry) return nullptr;
    list.push_back(std::move(entry));
    // The list owns the entry. Since it stores pointers, later additions do not move the entry and
    // the returned address stays good while the entry is in the list.
    return list.back().get();
}

}  // namespace

namespace qarcore::testing {
void resetVariableCursor() { cursor = VariableCursor(); }
}  // namespace qarcore::testing

// ---------------------------------------------------------------------------
// State file

void Project::openStateFile() {
    // The directory has to be set through setTextField before this call, because the file object
    // receives it here. The value read replaces the one in memory and is assigned directly, so
    // that opening writes nothing back.
    stateFile_ = std::make_unique<ProjectStateFile>(stateDirectory_);
    stateValue_ = stateFile_->read();
}

void Project::setStateValue(std::int32_t value) {
    stateValue_ = value;
    // Before openStateFile the value lives in memory only, and opening then overwrites it with
    // what the file holds.
    if (stateFile_) stateFile_->write(value);
}

// Sets the state directory; null leaves it empty. A state file that is already open is not
// reopened.
void Project::setTextField(const char* text) {
    stateDirectory_.clear();
    if (!text) return;
    // The length is tested before the character, so nothing beyond the limit is read and a longer
    // text is cut there.
    std::size_t n = 0;
    while (n < maxStateDirectoryLength && text[n] != '\0') ++n;
    stateDirectory_.assign(text, n);
}

// ---------------------------------------------------------------------------
// Queries and flags

void Project::collectObjectsOfType(std::deque<PRJTransfObj*>& out, int type) const {
    out.clear();
    if (!geometricModel_) return;
    // Type 11 is sought under the system assembly, the other types under the root assembly.
    const PRJComposite* start = type == initialSubDomainType
                                    ? static_cast<const PRJComposite*>(geometricModel_->getSystemAssembly())
                                    : static_cast<const PRJComposite*>(geometricModel_->getRootAssembly());
    PRJGeometricModel::collectObjectsOfType(out, start, static_cast<std::uint32_t>(type), 0);
}

std::int32_t Project::collectObjects(std::deque<PRJTransfObj*>& out, const char* pattern,
                                    const qarserial* container, int typeFilter, bool substring, bool ignoreCase,
                                    const int& localizedGridFilter, const int& collapseFilter) const {
    out.clear();
    if (!geometricModel_) return 0;
    const PRJComposite* start = geometricModel_->getRootAssembly();
    if (container) {
        const auto* found = dynamic_cast<const PRJTransfObj*>(findBySerial(*container));
        const int type = found ? found->getObjectType() : 0;
        // An unknown serial, or an object of a type not listed, turns the start into null instead
        // of falling back to the root assembly, so a wrong container does not widen the search to
        // the whole model.
        const bool searchable = type == 5 || type == 54 || type == 53 || type == 52 || type == 70;
        start = searchable ? dynamic_cast<const PRJComposite*>(found) : nullptr;
    }
    PRJGeometricModel::findObjects(out, start, pattern, typeFilter, substring, ignoreCase, localizedGridFilter,
                                   collapseFilter);
    return static_cast<std::int32_t>(out.size());
}

void Project::setSerial(const qarserial& exchange) {
    // The argument comes in exchange order and is kept reversed. A null serial is ignored and the
    // project keeps the one it has.
    const qarserial stored = exchange.reversed();
    if (!stored.isNull()) serial() = stored;
}

std::int32_t Project::isTransient() const { return modelData_.record().getInt32(PRJModelData::SteadyTransient) == 1; }
// The radiation field reads 0 on, 1 off and 2 on with high accuracy.
std::int32_t Project::isRadiationOn() const {
    const std::int32_t radiation = modelData_.record().getInt32(PRJModelData::Radiation);
    return radiation == 0 || radiation == 2;
}
// Hands out the stored number as it is, whereas the neighbouring queries reduce theirs to 0 or 1.
std::int32_t Project::getSolveSolar() const { return modelData_.record().getInt32(PRJModelData::SolveSolar); }
std::int32_t Project::getModelDataFlag164() const { return modelData_.record().getInt32(164) == 1; }
std::int32_t Project::getModelDataFlag168() const { return modelData_.record().getInt32(168) == 1; }

bool Project::updateModelDataFlag84() {
    // Works on a copy and stores it through setData. The switch becomes 1 only when the word at
    // 164 is exactly 1; a 2 there gives 0. The change flag is raised even when the switch keeps
    // its value.
    PRJModelData::Record record = modelData_.record();
    record.setInt32(PRJModelData::TracerSwitch, record.getInt32(164) == 1 ? 1 : 0);
    modelData_.setData(record);
    changeFlagA_ = 1;
    return record.getInt32(PRJModelData::TracerSwitch) == 1;
}

// The match is exact and case-sensitive, and with equal names the first material in list order
// wins.
PRJMaterialP* Project::findMaterialByName(std::string name) const {
    for (std::int32_t i = 0; i < attributeLists_->getMaterialCount(); ++i) {
        PRJMaterialP* material = attributeLists_->getMaterial(static_cast<std::size_t>(i));
        if (material && name == material->getName()) return material;
    }
    return nullptr;
}

std::int32_t Project::hasElectromagneticSourceFeature() const {
    // Both the sources' and the boards' feature checks ask a process-wide
    // provider that starts absent and that nothing in the library installs;
    // without it no source and no board passes, so the answer is 0.
    return 0;
}

void Project::removeNonCombinedCellRegions() {
    // Links whose ends name no node of their network are dropped; the rest
    // take their ends' identities from the positions they carry.
    std::deque<PRJTransfObj*> networks;
    collectObjectsOfType(networks, PRJNetworkAssembly::typeCode);
    for (PRJTransfObj* network : networks)
        if (auto* assembly = dynamic_cast<PRJNetworkAssembly*>(network)) assembly->resolveLinkPositions(false);
    PRJAssembly* system = geometricModel_ ? geometricModel_->getSystemAssembly() : nullptr;
    if (!system) return;
    // The children are copied out first, so removing one inside the loop does not disturb the
    // iteration.
    std::vector<PRJTransfObj*> children;
    system->getChildren(children);
    for (PRJTransfObj* child : children) {
        // Both the type and the exact name must match; a region under another name stays.
        if (child->getObjectType() != regionType || std::strcmp(child->getName(), "Non Combined Cell Region") != 0)
            continue;
        qarserial exchange;
        // removeChild is given the serial in the form getSerial delivers, and the object it hands
        // back is deleted here.
        child->getSerial(exchange);
        // The region leaves the model for good; nothing else holds it.
        delete system->removeChild(exchange);
    }
}

PRJTransfObj* Project::getDomain() {
    return geometricModel_ ? geometricModel_->getDomain(ProductFeature::Thermal) : nullptr;
}

void Project::loadUserPreferences() {
    QARUserConfig& config = QARUserConfig::instance();
    const Preferences p = config.readPreferences();
    const DBViewPreferences d = config.readDBViewPreferences();
    const std::int32_t first[] = {p.coordType, p.iterationFrequency, p.timeStepFrequency, p.viewStagger, p.analysisGeom};
    // Five words fill bytes 0 to 19 and the ten display switches bytes 20 to 59. The order of the
    // two arrays is the record's layout, so an item moved in them lands in another field.
    for (std::size_t i = 0; i < 5; ++i) preferences_.setInt32(4 * i, first[i]);
    const std::int32_t display[] = {d.displayMonitorPoints, d.displayRegions,       d.displaySubdomains,
                                    d.displaySolutionDomain, d.displayWorkplanes,   d.displayFlowVectors,
                                    d.displayLocalAxis,      d.displayGravityVector, d.displaySolarVector,
                                    d.enableGradientBackground};
    for (std::size_t i = 0; i < 10; ++i) preferences_.setInt32(20 + 4 * i, display[i]);
    const Colour* colours[] = {&d.topBackgroundColor, &d.bottomBackgroundColor};
    for (std::size_t c = 0; c < 2; ++c) {
        // Each colour takes a 32-byte slot: the first has its doubles at 64, 72 and 80 and its
        // type at 88, the second starts at 96 and has its type at 120.
        const std::size_t at = 64 + 32 * c;
        preferences_.setDouble(at, colours[c]->getRed());
        preferences_.setDouble(at + 8, colours[c]->getGreen());
        preferences_.setDouble(at + 16, colours[c]->getBlue());
        preferences_.setInt32(at + 24, colours[c]->getType());
    }
    // Word 0 is the coordinate type. The flag makes addContainerToParent read a record's placement
    // as global.
    modeFlag_ = preferences_.getInt32(0) == 1 ? 1 : 0;
    // The units must be read before setupUnits receives them. New network assemblies also take
    // their starting units from displayUnits_.
    UnitsSettings().readAll(displayUnits_);
    modelData_.setupUnits(displayUnits_.units.data());
}

// ---------------------------------------------------------------------------
// Solver variables

PRJProperty* Project::getDomainFluid() const {
    PRJTransfObj* domain = geometricModel_ ? geometricModel_->findDomain(ProductFeature::Thermal) : nullptr;
    return domain ? domain->getAttribute(fluidKind, 0) : nullptr;
}

std::int32_t Project::hasPhaseChangeMaterial() const {
    // Materials are looked at only in a transient project; a steady one answers 0 whatever its
    // materials hold.
    if (!isTransient()) return 0;
    for (std::int32_t i = 0; i < attributeLists_->getMaterialCount(); ++i) {
        const PRJMaterialP* material = attributeLists_->getMaterial(static_cast<std::size_t>(i));
        if (material && material->isPhaseChangeEnabled()) return 1;
    }
    return 0;
}

std::int32_t Project::refreshVariables() {
    editFlag_ = 1;
    // Without a domain fluid the variable list and its entries stay as they were, though the edit
    // flag is already set.
    auto* fluid = dynamic_cast<PRJFluidP*>(getDomainFluid());
    if (!fluid) {
        statusCode_ = noDomainFluid;
        return 0;
    }
    const std::int32_t phaseChange = hasPhaseChangeMaterial();
    // The model needs no null test here, because getDomainFluid gives a fluid only when there is a
    // geometric model.
    const std::int32_t regionFluid = geometricModel_->hasRegionFluid();
    if (!solvedVariables_)
        solvedVariables_ = std::make_unique<SolvedVariableList>(fluid, turbulence_.record(), modelData_,
                                                                overallControl_.record(), regionFluid, phaseChange);
    else
        solvedVariables_->update(fluid, turbulence_.record(), modelData_, overallControl_.record(), regionFluid,
                                 phaseChange);
    // Has to follow the build or update, since it walks the list just refreshed.
    ensureVariableEntries();
    return 1;
}

std::int32_t Project::setDomainFluid(const qarserial& fluidSerial) {
    // The new fluid is looked up before the domain is touched, so an unknown serial leaves the
    // present fluid in place.
    auto* fluid = dynamic_cast<PRJFluidP*>(attributeLists_->findBySerial(fluidKind, fluidSerial));
    if (!fluid) {
        statusCode_ = entityNotFound;
        return 0;
    }
    auto* domain = dynamic_cast<PRJOverAll*>(getDomain());
    if (!domain) return 0;
    // The old fluid is detached before the new one is attached.
    if (domain->getFluid()) domain->detachFluid();
    const std::int32_t attached = domain->attachAttribute(fluid, 0) ? 1 : 0;
    editFlag_ = 1;
    // The variables depend on the fluid and are refreshed whether or not the attach succeeded; the
    // returned value reports the attach alone.
    refreshVariables();
    if (changeObserver_) changeObserver_->modelSetupChanged();
    return attached;
}

// A walk of kind 10 leaves out the block-correction field unless the
// pressure is block-corrected; the count says exactly what the walk yields,
// so a caller that walks "count" steps meets every variable.
std::int32_t Project::getNumberOfVariables(const std::int32_t& kind) const {
    // If kind 10 holds five variables, one of them 18, the answer is 4 while the control word at
    // offset 4 differs from 2, and 5 when it is 2.
    if (!solvedVariables_) return 0;
    auto n = static_cast<std::int32_t>(solvedVariables_->countOfKind(kind));
    if (kind == initialValueKind && overallControl_.record().getInt32(4) != 2 &&
        solvedVariables_->hasVariableOfKind(blockVariable, initialValueKind))
        --n;
    return n;
}

// Pass next as false to start a walk and true to go on; 0 marks the end. Asking for the next
// variable of a kind other than the cursor's starts that kind from its first variable.
std::int32_t Project::getVariable(std::int32_t kind, bool next) const {
    if (!solvedVariables_) return 0;
    const bool skipBlock = kind == initialValueKind && overallControl_.record().getInt32(4) != 2;
    std::int32_t id = 0;
    if (next && kind == cursor.kind) {
        // A finished walk stays at 0 until it is started again.
        id = cursor.id == 0 ? 0 : solvedVariables_->nextOfKind(cursor.id, kind);
    } else {
        cursor.kind = kind;
        id = solvedVariables_->firstOfKind(kind);
    }
    // Applies to the first and the next step alike, since the block field may stand anywhere. If
    // the list yields 7, 18 and 20, the caller sees 7 and then 20.
    if (skipBlock && id == blockVariable) id = solvedVariables_->nextOfKind(id, kind);
    cursor.id = id;
    return id;
}

// ---------------------------------------------------------------------------
// Per-variable solver entries

void Project::initPropertyHandlers() { PropertyHandler::fill(*attributeLists_, handlers_); }

// A variable without an entry, a new entry and a reset entry all read the
// solver's default record of the variable, whose user false time step of
// 1e14 leaves the variable unrelaxed when a host switches the type to user
// without giving a value.
PRJVarControl::Record Project::getVarControlRecord(std::int32_t id) const {
    // Reading a variable without an entry does not create one, unlike findOrCreateVarControl.
    if (const PRJVarControl* entry = findVariableEntry(varControls_, id, MatchVarControlVariable))
        return entry->record();
    return defaultVarControlRecord(id);
}

PRJSolControl::Record Project::getSolControlRecord(std::int32_t id) const {
    // The default is the base, so the result is complete even when the variable has no entry.
    PRJSolControl::Record out = PRJSolControl::defaultRecord(static_cast<std::uint32_t>(id));
    if (const PRJSolControl* entry = findVariableEntry(solControls_, id, MatchSolControlVariable)) {
        // Only the variable and the settings travel: the identity stays zero.
        const PRJSolControl::Record own = entry->record();
        // Copies word by word from the variable id to the end of the record; what lies before it
        // is the identity.
        for (std::size_t at = PRJSolControl::VariableId; at < PRJSolControl::Record::size; at += 4)
            out.setUInt32(at, own.getUInt32(at));
    }
    return out;
}

void Project::setVarControl(const PRJVarControl::Record& record) {
    // The id inside the record picks the entry, so setting the same variable twice changes one
    // entry instead of adding a second.
    const std::int32_t id = record.getInt32(PRJVarControl::VariableId);
    editFlag_ = 1;
    if (PRJVarControl* entry = findVariableEntry(varControls_, id, MatchVarControlVariable))
        entry->setFromRecord(record);
    else
        appendEntry(varControls_, record);
    if (changeObserver_) changeObserver_->solverControlChanged();
}

void Project::setSolControl(const PRJSolControl::Record& record) {
    const std::int32_t id = record.getInt32(PRJSolControl::VariableId);
    editFlag_ = 1;
    if (PRJSolControl* entry = findVariableEntry(solControls_, id, MatchSolControlVariable))
        entry->setFromRecord(record);
    else
        appendEntry(solControls_, record);
}

// Gives null for a null id or when no memory is left. The entry returned belongs to the project's
// list.
PRJVarControl* Project::findOrCreateVarControl(const std::int32_t* id) {
    if (!id) return nullptr;
    if (PRJVarControl* entry = findVariableEntry(varControls_, *id, MatchVarControlVariable)) return entry;
    return appendEntry(varControls_, defaultVarControlRecord(*id));
}

PRJSolControl* Project::findOrCreateSolControl(const std::int32_t* id) {
    if (!id) return nullptr;
    if (PRJSolControl* entry = findVariableEntry(solControls_, *id, MatchSolControlVariable)) return entry;
    return appendEntry(solControls_, PRJSolControl::defaultRecord(static_cast<std::uint32_t>(*id)));
}

PRJRange::Record& Project::getRange(PRJRange::Record& out, std::int32_t id) {
    if (const PRJRange* range = findVariableEntry(ranges_, id, MatchRangeVariable)) {
        range->getRecord(out);
        return out;
    }
    out = PRJRange::defaultRecord(static_cast<std::uint32_t>(id));
    // The default is stored as a new entry, so the first query for a variable also marks the
    // project as edited, and later queries find that entry.
    setRange(out);
    return out;
}

void Project::setRange(const PRJRange::Record& record) {
    const std::int32_t id = record.getInt32(PRJRange::VariableField);
    editFlag_ = 1;
    if (PRJRange* range = findVariableEntry(ranges_, id, MatchRangeVariable))
        range->set(record);
    else
        appendEntry(ranges_, record);
}

std::int32_t Project::setVarTerminator(const PRJVarTerminator::Record& record) {
    const std::int32_t id = record.getInt32(PRJVarTerminator::Variable);
    PRJVarControl* entry = findVariableEntry(varControls_, id, MatchVarControlVariable);
    // A terminator needs an existing control entry and does not create one. The answer 0 therefore
    // means either no entry or a refused terminator.
    if (!entry) return 0;
    const bool result = entry->addTerminator(record);
    if (changeObserver_) changeObserver_->solverControlChanged();
    return result ? 1 : 0;
}

std::int32_t Project::removeVarTerminator(const PRJVarTerminator::Record& record) {
    const std::int32_t id = record.getInt32(PRJVarTerminator::Variable);
    PRJVarControl* entry = findVariableEntry(varControls_, id, MatchVarControlVariable);
    if (!entry) return 0;
    const bool removed = entry->removeTerminator(record);
    // The key is reported whether or not a terminator was removed, but only when the variable has
    // a control entry.
    if (changeObserver_)
        changeObserver_->varTerminatorRemoved(
            recordidentity::readStoredSerial(record, PRJVarTerminator::MonitoredSerial));
    return removed ? 1 : 0;
}

void Project::resetSolverControls() {
    editFlag_ = 1;
    // Entries are reset in place, so none are added or dropped and pointers to them remain usable.
    for (const auto& entry : solControls_)
        entry->setFromRecord(PRJSolControl::defaultRecord(entry->variable));
    for (const auto& entry : varControls_) {
        // The record is built in full and adjusted before it is stored, so the entry receives the
        // temperature's 25 iterations together with its other defaults.
        PRJVarControl::Record record = defaultVarControlRecord(static_cast<std::int32_t>(entry->variable));
        // The temperature restarts from fewer inner iterations than a new
        // entry is given.
        if (entry->variable == temperatureVariable) record.setUInt32(PRJVarControl::InnerIterations, 25);
        entry->setFromRecord(record);
    }
}

void Project::ensureVariableEntries() {
    variableControlHelper_->refreshInitialValues();
    // Each variable of the kind gets an entry from its default record when
    // it has none.
    for (const std::int32_t kind : {solverControlKind, variableControlKind}) {
        // One count serves the whole loop, because adding entries does not change the
        // solved-variable list.
        const std::int32_t n = getNumberOfVariables(kind);
        for (std::int32_t i = 0; i < n; ++i) {
            // The first step restarts the walk, so a position left by an earlier one has no
            // effect. These walks move the shared cursor, so a caller in the middle of its own
            // walk must begin again after a refresh.
            const std::int32_t id = getVariable(kind, i != 0);
            if (kind == solverControlKind)
                findOrCreateSolControl(&id);
            else
                findOrCreateVarControl(&id);
        }
    }
}
