#include "model/project/Project.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "io/Messenger.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/entity/PRJNotes.h"
#include "model/entity/ProductFeature.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJOverAll.h"
#include "model/attributes/DefaultMaterials.h"
#include "model/project/ObjectTreeWalk.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/ProjectObserver.h"
#include "model/project/PropertyHandler.h"
#include "model/project/SolvedVariableList.h"
#include "model/project/VariableControlHelper.h"
#include "model/setup/ProjectStateFile.h"

namespace {

// Status codes of the project's operations.
enum : std::int32_t {
    allocationFailed = 1,
    entityNotFound = 2,
    serialInUse = 6,
    refusedByContainer = 7,
    kindNotServed = 19,
    nothingDetached = 31,
};

// The kinds in the order the project's walk visits their lists.
constexpr std::int32_t visitOrder[] = {1, 4, 8, 11, 3, 10, 7, 9, 6, 15, 5, 2, 18, 17, 16, 21};

// The kinds whose attributes the project hands out by kind.
bool isHandedOut(std::int32_t kind) { return (kind >= 1 && kind <= 11) || kind == 15; }

// Serial words in exchange order (index first) at the offset.
qarserial readSerial(const unsigned char* bytes) {
    std::uint32_t w[4];
    std::memcpy(w, bytes, sizeof w);
    return qarserial(w[0], w[1], w[2], w[3]);
}

ReferenceIdentity identityOfRecord(const ProjectRecord& record) {
    ReferenceIdentity identity;
    // The identity keeps its serial in exchange order.
    identity.serial = readSerial(record.data() + ProjectRecord::Serial).reversed();
    std::memcpy(identity.name, record.data() + ProjectRecord::Name, ReferenceIdentity::nameSize);
    return identity;
}

// Calls the function with every group of the project, collection by
// collection, until it answers true.
template <class Collection, class F>
bool eachOf(Collection& groups, F& f) {
    for (auto& group : groups)
        if (group && f(group.get())) return true;
    return false;
}

template <class F>
void forEachGroup(const Project& p, F f) {
    eachOf(p.getBlockCorrections(), f) || eachOf(p.getColdAisles(), f) || eachOf(p.getHotAisles(), f) ||
        eachOf(p.getCRACGroups(), f) || eachOf(p.getColdAisleSubs(), f) || eachOf(p.getHotAisleSubs(), f);
}

const ReferenceIdentity& noIdentity() {
    static const ReferenceIdentity none;
    return none;
}

}  // namespace

std::int32_t overlapLimitFromText(const char* text) {
    if (!text) return Project::defaultOverlapLimit;
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    // Read as atoi reads: a text without leading digits is the number 0,
    // which is a limit like any other; only a negative number (or no
    // variable) falls back on the default.
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1;  // stay bounded
    }
    if (negative) return value == 0 ? 0 : Project::defaultOverlapLimit;
    return value > INT_MAX ? INT_MAX : static_cast<std::int32_t>(value);
}

// ---------------------------------------------------------------------------
// Construction and destruction

Project::Project() : Project(Kind::Default, nullptr, 0, nullptr) {}
Project::Project(const ReferenceIdentity& identity) : Project(Kind::Identity, &identity, 0, nullptr) {}
Project::Project(std::uint32_t modelFlags) : Project(Kind::Flags, nullptr, modelFlags, nullptr) {}
Project::Project(const ProjectRecord& record) : Project(Kind::Record, nullptr, 0, &record) {}

Project::Project(Kind kind, const ReferenceIdentity* identity, std::uint32_t modelFlags, const ProjectRecord* record)
    : PRJEntity(record ? identityOfRecord(*record) : identity ? *identity : noIdentity()),
      data_(record ? reinterpret_cast<const char*>(record->data() + ProjectRecord::Title) : nullptr, nullptr),
      globalSettings_(std::make_unique<PRJGlobalSettings>()),
      attributeLists_(std::make_unique<ProjectAttributeLists>()) {
    // Four first bytes hold the first three preference fields.
    preferences_.setInt32(4, 100);
    preferences_.setInt32(8, 100);
    overlapLimit_ = overlapLimitFromText(std::getenv("MAX_NUMBER_OF_OVERLAPS"));
    if (record) {
        flagA_ = record->getInt32(ProjectRecord::GridderFlag) != 0;
        stateValue_ = record->getInt32(ProjectRecord::StateValue);
    }

    switch (kind) {
        case Kind::Default: setName("PENTIUM TEST"); break;
        case Kind::Flags: setName("No Name"); break;
        default: break;
    }
    if (kind == Kind::Default)
        data_.setTitle("Calvane V2.0 Test Case: Pentium PC Model");
    else if (kind != Kind::Record)
        data_.setTitle("No Title");

    switch (kind) {
        case Kind::Default: geometricModel_ = std::make_unique<PRJGeometricModel>(); break;
        case Kind::Identity: geometricModel_ = std::make_unique<PRJGeometricModel>(1u); break;
        case Kind::Flags: geometricModel_ = std::make_unique<PRJGeometricModel>(modelFlags); break;
        case Kind::Record: geometricModel_ = std::make_unique<PRJGeometricModel>(0u); break;
    }
    initPropertyHandlers();
    applyDefaultRecords();
    refreshObjectIndex();
    if (kind == Kind::Default || kind == Kind::Flags) createDefaultThermalAttributes();
    initVars_.setOwner(this);
    if (record) readTexts(*record);
    variableControlHelper_ = std::make_unique<VariableControlHelper>(this);
}

void Project::applyDefaultRecords() {
    transientControl_.setData(PRJTransientControl::defaultRecord());
    gravity_.setData(PRJGravity::defaultRecord());
    globalSettings_->setData(PRJGlobalSettings::defaultRecord(), nullptr, nullptr);
    modelData_.setData(PRJModelData::defaultRecord(&displayUnits_));
    turbulence_.setData(PRJTurbulence::defaultRecord());
    thermalGridSmooth_.setData(PRJGridSmooth::defaultRecord(ProductFeature::Thermal));
    thermalGridSmooth_.setStatus(ProductFeature::Thermal);
    emGridSmooth_.setData(PRJGridSmooth::defaultRecord(ProductFeature::EM));
    emGridSmooth_.setStatus(ProductFeature::EM);
    overallControl_.setData(PRJOverallControl::defaultRecord());
}

Project::~Project() {
    // The fluid of the thermal domain is released before anything goes. The
    // host is not told: the project is going away, and an observer that
    // the host has already destroyed must not be called.
    if (geometricModel_)
        if (auto* domain = dynamic_cast<PRJOverAll*>(geometricModel_->findDomain(ProductFeature::Thermal)))
            domain->detachFluid();
    modelData_.clearEntries();
    geometricModel_.reset();
    solvedVariables_.reset();
    globalSettings_.reset();
    releaseDefaultThermals();
    serialIndex_.clear();
    attributeLists_->deleteAll();
    handlers_.clear();
    ranges_.clear();
    views_.clear();
    solControls_.clear();
    varControls_.clear();
    blockCorrections_.clear();
    coldAisles_.clear();
    hotAisles_.clear();
    coldAisleSubs_.clear();
    hotAisleSubs_.clear();
    cracGroups_.clear();
    pendingNotes_.destroyAll();
    variableControlHelper_.reset();
    attributeLists_.reset();
    stateFile_.reset();
}

void Project::releaseDefaultThermals() {
    if (defaultConducting_) defaultConducting_->release();
    if (defaultNonConducting_) defaultNonConducting_->release();
    defaultConducting_ = nullptr;
    defaultNonConducting_ = nullptr;
}

// ---------------------------------------------------------------------------
// Attributes by kind

void Project::getAttributes(std::int32_t kind, std::vector<PRJProperty*>& attributes) const {
    const std::size_t n = attributeLists_->count(kind);
    if (n > 0) attributes.reserve(attributes.size() + n + 1);
    if (!isHandedOut(kind)) {
        // A kind the project does not hand out by kind: the caller would
        // otherwise take the empty answer for "none".
        const std::string text = "Project::getAttributes unsupported <" + std::to_string(kind) + ">";
        Messenger().message(1000, 2, 999, text.c_str());
        return;
    }
    for (std::size_t i = 0; i < n; ++i) attributes.push_back(attributeLists_->at(kind, i));
}

bool Project::getAttributeCount(std::int32_t kind, std::int32_t& count) const {
    count = static_cast<std::int32_t>(attributeLists_->count(kind));
    return count > 0;
}

std::int32_t Project::turnCoordTypeOn() {
    if (modeFlag_ != 0) return 0;
    preferences_.setInt32(0, 1);
    modeFlag_ = preferences_.getInt32(0) == 1 ? 1 : 0;
    return 1;
}

std::int32_t Project::turnCoordTypeOff() {
    if (modeFlag_ != 1) return 0;
    preferences_.setInt32(0, 0);
    modeFlag_ = preferences_.getInt32(0) == 1 ? 1 : 0;
    return 1;
}

// ---------------------------------------------------------------------------
// Objects of the model and the serial index

void Project::indexEntity(PRJEntity* entity) const {
    serialIndex_.assign(entity);
}

void Project::indexTree(PRJTransfObj* object) const {
    forEachInObjectTree(object, [this](PRJTransfObj* o) {
        indexEntity(o);
        noteWireNumbers(o, 1);
    });
}

void Project::unindexTree(PRJTransfObj* object) {
    forEachInObjectTree(object, [this](PRJTransfObj* o) {
        const qarserial key = storedSerialOf(*o);
        if (serialIndex_.find(key) == o) noteWireNumbers(o, -1);
        serialIndex_.erase(key, o);
    });
}

void Project::refreshObjectIndex() const { rebuildSerialIndex(); }

// A tree changed around the project (an object added to or taken from a
// composite directly) would leave the serial index answering with objects
// that are gone, or without the ones that came: rebuild it first. The index
// is only a cache of the trees, so even a look-up may refresh it.
void Project::refreshSerialIndex() const {
    if (geometricModel_ && geometricModel_->treesChangedSinceMark()) rebuildSerialIndex();
}

void Project::rebuildSerialIndex() const {
    serialIndex_.clear();
    wireNumbers_.clear();
    lastFound_ = nullptr;
    if (geometricModel_ && geometricModel_->getRootAssembly()) indexTree(geometricModel_->getRootAssembly());
    for (PRJTransfObj* detached : detachedObjects_)
        forEachInObjectTree(detached, [this](PRJTransfObj* o) { indexEntity(o); });
    for (std::int32_t kind : ProjectAttributeLists::kinds)
        if (const ProjectAttributeLists::List* list = attributeLists_->list(kind))
            for (const auto& attribute : *list) indexEntity(attribute.get());
    // Groups are model entities too: their members and the host refer to
    // them by serial.
    forEachGroup(*this, [this](PRJGroup* group) {
        indexEntity(group);
        return false;
    });
    if (geometricModel_) geometricModel_->markTrees();
}

std::int32_t Project::insertObject(PRJComposite* container, PRJTransfObj* object) {
    refreshSerialIndex();
    PRJAssembly* root = geometricModel_ ? geometricModel_->getRootAssembly() : nullptr;
    if (!container) container = root;
    if (!object || !container) {
        statusCode_ = entityNotFound;
        return 0;
    }
    qarserial exchange;
    container->getSerial(exchange);
    if (container != root && findIndexed(exchange) != container &&
        (!root || root->findChildBySerial(exchange) != container)) {
        statusCode_ = entityNotFound;  // the container is not part of this model
        return 0;
    }
    if (duplicateSerialCheck_) {
        // With the index up to date a serial in use is found without a walk
        // of the whole tree; only the small system tree is searched.
        PRJAssembly* system = geometricModel_ ? geometricModel_->getSystemAssembly() : nullptr;
        const auto inUse = [this, system](const qarserial& s) {
            return hasSerial(s) || findIndexed(s) || findInAttributeCollections(s) ||
                   (system && system->findChildBySerial(s));
        };
        std::vector<PRJTransfObj*> tree{object};
        object->collectChildren(tree);
        for (PRJTransfObj* o : tree) {
            qarserial s;
            o->getSerial(s);
            if (inUse(s)) {
                statusCode_ = serialInUse;
                return 0;
            }
        }
    }
    if (!container->acceptsChildType(object->getObjectType()) || !container->addChild(object)) {
        statusCode_ = refusedByContainer;
        return 0;
    }
    editFlag_ = 1;
    lastCreated_ = object;
    indexTree(object);
    // The index now holds the one change made since it was last current.
    if (geometricModel_) geometricModel_->markTrees();
    if (changeObserver_) changeObserver_->objectAdded(object);
    return 1;
}

// An entity that took a new serial since it was indexed no longer answers
// to the old one; the index asks it only when serials may have changed.
PRJEntity* Project::findIndexed(const qarserial& serial) const { return serialIndex_.findBearer(serial.reversed()); }

// ---------------------------------------------------------------------------
// Look-up by serial

PRJEntity* Project::findBySerial(const qarserial& serial, int* where) const {
    refreshSerialIndex();
    PRJAssembly* root = geometricModel_ ? geometricModel_->getRootAssembly() : nullptr;
    PRJAssembly* system = geometricModel_ ? geometricModel_->getSystemAssembly() : nullptr;
    PRJEntity* result = nullptr;
    int code = 0;
    if (root && root->hasSerial(serial)) {
        result = root;
    } else if (serial.reversed().isNull()) {
        result = root;
    } else {
        if (system) {
            code = 3;
            result = system->findChildBySerial(serial);
        }
        if (!result) {
            // Everything else: the index of the model's objects and
            // attributes, then the attribute collections and the root tree
            // for entities that reached the model around the project.
            code = 1;
            result = findIndexed(serial);
            if (!result) result = findInAttributeCollections(serial);
            if (!result && root) result = root->findChildBySerial(serial);
            if (!result)
                forEachGroup(*this, [&result, &serial](PRJGroup* group) {
                    if (group->hasSerial(serial)) result = group;
                    return result != nullptr;
                });
        }
    }
    if (where) *where = code;
    return result;
}

PRJEntity* Project::findBySerial(const ReferenceIdentity& identity, int* where) const {
    return findBySerial(identity.serial, where);
}

PRJProperty* Project::findInAttributeCollections(const qarserial& serial) const {
    for (const auto& handler : handlers_) {
        const ProjectAttributeLists::List* list = handler->getList();
        if (!list) continue;
        for (const auto& attribute : *list)
            if (attribute && attribute->hasSerial(serial)) return attribute.get();
    }
    return nullptr;
}

PRJEntity* Project::findOwner(const qarserial& serial) const {
    if (hasSerial(serial)) return const_cast<Project*>(this);
    return findBySerial(serial);
}

// ---------------------------------------------------------------------------
// Notes

std::int32_t Project::attachPendingNotes(const qarserial& owner, const qarserial& notesSerial) {
    PRJEntity* entity = findOwner(owner);
    if (!entity) return 0;
    std::unique_ptr<PRJNotes> pending = pendingNotes_.take(notesSerial.reversed());
    if (entity == this) {
        editFlag_ = 1;
        if (pending) setNotes(pending.release());
        return 1;
    }
    if (!pending) return 0;
    entity->setNotes(pending.release());
    return 1;
}

PRJNotes* Project::findNotes(const qarserial& owner) const {
    PRJEntity* entity = findOwner(owner);
    return entity ? entity->getNotes() : nullptr;
}

std::int32_t Project::createNotes(const qarserial& owner, const char* text) {
    if (!findOwner(owner)) return 0;
    auto notes = std::make_unique<PRJNotes>(text);
    const qarserial stored = notes->serial();
    if (!pendingNotes_.insert(notes)) return 0;
    if (attachPendingNotes(owner, stored.reversed())) return 1;
    pendingNotes_.take(stored);  // not taken over: the notes go
    return 0;
}

std::int32_t Project::setNotesText(const qarserial& owner, const char* text) {
    if (PRJNotes* notes = findNotes(owner)) {
        notes->setText(text);
        return 1;
    }
    return createNotes(owner, text);
}

std::int32_t Project::appendNotesText(const qarserial& owner, const char* text) {
    if (PRJNotes* notes = findNotes(owner)) {
        notes->appendText(text);
        return 1;
    }
    return createNotes(owner, text);
}

std::int32_t Project::getNotesText(const qarserial& owner, const char*& text) const {
    const PRJNotes* notes = findNotes(owner);
    if (!notes) return 0;
    text = notes->getText();
    return text != nullptr;
}

std::int32_t Project::getNotesSerial(const qarserial& owner, qarserial& notesSerial) const {
    PRJNotes* notes = findNotes(owner);
    if (!notes) {
        notesSerial = qarserial(0, 0, 0, 0);
        return 0;
    }
    notes->getSerial(notesSerial);
    return !notes->serial().isNull();
}

std::int32_t Project::createEntityNotes(PRJEntity* entity, const char* text) {
    if (!entity) return 0;
    entity->setNotes(new PRJNotes(text));
    return 1;
}

std::int32_t Project::setEntityNotesText(PRJEntity* entity, const char* text) {
    if (!entity) return 0;
    if (PRJNotes* notes = entity->getNotes()) {
        notes->setText(text);
        return 1;
    }
    return createEntityNotes(entity, text);
}

std::int32_t Project::getEntityNotesText(PRJEntity* entity, const char*& text) const {
    const PRJNotes* notes = entity ? entity->getNotes() : nullptr;
    if (!notes) return 0;
    text = notes->getText();
    return text != nullptr;
}

std::int32_t Project::attachNotesCopy(const ReferenceIdentity& owner, const PRJNotes& notes) {
    PRJEntity* entity = findOwner(owner.serial);
    if (!entity) return 0;
    entity->setNotes(new PRJNotes(notes.getText()));
    if (entity == this) editFlag_ = 1;
    return 1;
}

std::int32_t Project::addPendingNotes(ReferenceIdentity& identity, const char* text) {
    auto notes = std::make_unique<PRJNotes>(identity, text);
    // A second note under a serial already waiting is refused; the first
    // one stays and the new one goes with the unique pointer.
    PRJNotes* stored = notes.get();
    if (!pendingNotes_.insert(notes)) return 0;
    stored->getIdentity(identity);
    return 1;
}

std::int32_t Project::getPendingNotesText(const qarserial& notesSerial, const char*& text) const {
    const PRJNotes* found = pendingNotes_.find(notesSerial.reversed());
    if (!found) return 0;
    text = found->getText();
    return text != nullptr;
}

// ---------------------------------------------------------------------------
// The walk

void Project::accept(QARVisitor& visitor) {
    visitor.visit(this);
    data_.accept(visitor);
    gravity_.accept(visitor);
    modelData_.accept(visitor);
    overallControl_.accept(visitor);
    thermalGridSmooth_.accept(visitor);
    emGridSmooth_.accept(visitor);
    turbulence_.accept(visitor);
    transientControl_.accept(visitor);
    deactivatedKeypoints_.accept(visitor);
    emSolverControl_.accept(visitor);
    emAdvancedControl_.accept(visitor);
    emCellCombining_.accept(visitor);
    emBroadbandEmission_.accept(visitor);
    farField_.accept(visitor);
    cylindricalSurface_.accept(visitor);
    emModelData_.accept(visitor);
    emOutputLists_.accept(visitor);
    saveTimes_.accept(visitor);

    for (auto& e : ranges_) e->accept(visitor);
    for (auto& e : views_) e->accept(visitor);
    for (auto& e : initVars_.entries()) e->accept(visitor);
    for (auto& e : solControls_) e->accept(visitor);
    for (auto& e : varControls_) e->accept(visitor);
    for (auto& e : varControls_)
        for (PRJVarTerminator& t : e->terminators()) t.accept(visitor);

    for (auto& g : blockCorrections_) g->accept(visitor);
    for (auto& g : coldAisles_) g->accept(visitor);
    for (auto& g : coldAisleSubs_) g->accept(visitor);
    for (auto& g : hotAisles_) g->accept(visitor);
    for (auto& g : hotAisleSubs_) g->accept(visitor);
    for (auto& g : cracGroups_) g->accept(visitor);

    for (std::size_t i = 0; i < timePatches_.count(); ++i)
        if (PRJTimePatch* patch = timePatches_.at(i)) patch->accept(visitor);
    for (int direction = 1; direction <= 3; ++direction)
        for (int n = 1; n <= gridPatches_.getCount(direction); ++n)
            if (PRJGridPatch* patch = gridPatches_.getPatch(n, direction)) patch->accept(visitor);

    for (std::int32_t kind : visitOrder)
        if (const ProjectAttributeLists::List* list = attributeLists_->list(kind))
            for (const auto& attribute : *list)
                if (attribute) attribute->accept(visitor);

    if (globalSettings_) globalSettings_->accept(visitor);
    if (geometricModel_) geometricModel_->accept(visitor);
    visitor.endVisit(this);
}
