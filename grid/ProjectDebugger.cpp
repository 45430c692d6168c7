/*
 * Builds a second project that shows the boxes, objects and grids of a grid calculation, for as
 * long as an environment variable switches this on. readLevel starts that project from the
 * source's settings and top assemblies; until it has run, the add and dump methods find no root of
 * their own to build under. They wrap makeGroup, makeCuboid and makeCopy, which fill a geometry
 * record and have the project create the object. writeDump then settles the file name and
 * notifies, and getDump hands out the project and path. The level test and the naming counters
 * share one process-wide state.
 */
#include "grid/ProjectDebugger.h"

#include <cstdlib>
#include <limits>
#include <string>

#include "grid/GridOverlap.h"
#include "grid/GridSpace.h"
#include "grid/PRJGrid.h"
#include "model/assemblies/PRJAssembly.h"
#include "model/assemblies/PRJComposite.h"
#include "core/ReferenceIdentity.h"
#include "core/CGTransform.h"
#include "model/objects/PRJSolidCuboid.h"
#include "core/PRJTransfObjRecord.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/setup/ProjectRecord.h"
#include "platform/FileSystem.h"

namespace {

using R = PRJTransfObjRecord;

// The environment switch and the counters live for the process: the file
// names keep counting across grid calculations.
struct DebuggerState {
    // Kept apart from value because null is a valid answer: an unset variable is looked up once
    // and not again.
    bool environmentRead = false;
    // Points at the text getenv returned, which is not owned here.
    const char* value = nullptr;
    bool levelComputed = false;
    int level = 0;
    // Numbers the dumps, and goes up in writeDump even when the file name does not use it.
    int fileCounter = 0;
    // Each kind of made object has its own counter, which uniqueName uses to tell repeated names
    // apart.
    int boxAssemblyCounter = 0;
    int objectCopyCounter = 0;
    int inflatedCopyCounter = 0;
    int cuboidCounter = 0;
    int groupUnderCounter = 0;
    int groupCounter = 0;
};

// The state is built on first use, so it does not depend on the order in which static objects of
// other sources are initialised.
DebuggerState& state() {
    static DebuggerState s;
    return s;
}

// The leading number of the text, 0 when it starts with none. A number
// beyond the range of int stands for the nearest bound rather than for
// whatever an overflowing conversion would give.
int levelOf(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // No digits were read, as for "abc"; "3abc" gets past this and gives 3.
    if (end == text) return 0;
    // Where long is no wider than int these two tests cannot hold, and strtol itself has already
    // stopped at the bound.
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::string defaultDirectory() {
#ifdef _WIN32
    return "c://Windows//Temp//";
#else
    return platform::temporaryDirectory();
#endif
}

// The record's position is the box's minimum corner and its size the
// extents; the transform scales the unit cube onto the extents and moves it
// to the minimum corner.
void placeOnBox(PRJTransfObjRecord& record, const QARBox<double>& box) {
    const CGVector min = box.getMin();
    const CGVector size = box.getSize();
    // The offsets are in bytes: each double takes 8, so x, y and z lie at 0, 8 and 16 from the
    // start of the field.
    record.setDouble(R::Position, min.x);
    record.setDouble(R::Position + 8, min.y);
    record.setDouble(R::Position + 16, min.z);
    record.setDouble(R::Size, size.x);
    record.setDouble(R::Size + 8, size.y);
    record.setDouble(R::Size + 16, size.z);
    // Scaling has to come before the move, or the corner would be scaled too. With the corner at x
    // = 2 and a size of 3, the unit cube's far side goes from 1 to 3 and then to 5.
    const CGTransform placement =
        CGTransform::compose(CGTransform::makeAxisScaling(size.x, size.y, size.z), CGTransform::makeTranslation(min));
    double layout[13];
    placement.toSolverLayout(layout);
    // The thirteen values fill bytes 0 to 103 of the matrix field. Position and matrix both
    // describe the placement, so they are written together.
    for (int i = 0; i < 13; ++i) record.setDouble(R::Matrix + 8 * static_cast<std::size_t>(i), layout[i]);
}

// Replaces the matrix only; position and size keep what the record already held.
void setIdentityTransform(PRJTransfObjRecord& record) {
    double layout[13];
    CGTransform().toSolverLayout(layout);
    for (int i = 0; i < 13; ++i) record.setDouble(R::Matrix + 8 * static_cast<std::size_t>(i), layout[i]);
}

void nameRecord(PRJTransfObjRecord& record, const std::string& name) {
    const unsigned char zero[R::serialSize] = {};
    record.setIdentity(R::Identity, zero, name.c_str());
}

// The object of the record made under the parent in the debug project; the
// counter of made objects goes on either way, as the names already took it.
PRJTransfObj* createUnder(Project& project, PRJComposite& parent, PRJTransfObjRecord& record, int& counter) {
    // The new object finds its parent by serial, so the parent's identity is read first. The
    // result stays null when the project does not set it.
    ReferenceIdentity identity;
    parent.getIdentity(identity);
    PRJTransfObj* made = nullptr;
    project.createObjectFromRecord(made, qarserial(0, 0, 0, 0), identity.serial, record, nullptr);
    ++counter;
    return made;
}

} // namespace

namespace qarcore {
namespace testing {
// The next isActive reads the environment again and all counters restart at 0. The debugger
// instance keeps its project, directory and file name.
void resetProjectDebugger() { state() = DebuggerState(); }
}  // namespace testing
}  // namespace qarcore

ProjectDebugger::ProjectDebugger() : directory(defaultDirectory()) {}

// The instance lives until the process ends; its debug project is not
// destroyed with it.
ProjectDebugger::~ProjectDebugger() { static_cast<void>(project.release()); }

// Allocated once and not deleted, so pointers to it stay valid while static objects are being
// destroyed at exit.
ProjectDebugger& ProjectDebugger::instance() {
    static ProjectDebugger* debugger = new ProjectDebugger();
    return *debugger;
}

// With the variable set to 2, levels 0, 1 and 2 are active and 3 is not. Level 0 is active for any
// value, even one without a number, but an unset variable switches off every level. Later changes
// to the variable have no effect, as the answer is kept.
bool ProjectDebugger::isActive(int level) {
    DebuggerState& s = state();
    if (!s.environmentRead) {
        s.value = std::getenv("PROJECT_DEBUG_PDML");
        s.environmentRead = true;
    }
    if (!s.value) return false;
    if (!s.levelComputed) {
        s.level = levelOf(s.value);
        s.levelComputed = true;
    }
    return level == 0 || level <= s.level;
}

// Copies the settings and the geometry records of the two top assemblies; the objects below them
// are not walked here. An inactive level leaves an earlier debug project in place.
void ProjectDebugger::readLevel(Project& source, int level) {
    if (!isActive(level)) return;
    // This destroys the previous debug project, so a pointer obtained from getDump before this
    // call must no longer be used.
    project.reset();
    project = std::make_unique<Project>(0xFFFFFFFFu);

    ProjectRecord record;
    source.getRecord(record);
    project->setFromRecord(record);
    PRJModelData::Record modelData;
    project->setModelData(source.getModelData(modelData));
    PRJGlobalSettings::Record settings;
    project->setGlobalSettings(source.getGlobalSettings(settings));
    PRJOverallControl::Record control;
    project->setOverallControl(source.getOverallControl(control));

    PRJGeometricModel* from = source.getPRJGeometricModel();
    PRJGeometricModel* to = project->getPRJGeometricModel();
    if (from && to) {
        if (PRJAssembly* system = from->getSystemAssembly()) {
            PRJTransfObjRecord geometry;
            system->getGeometryRecord(geometry, true);
            // The record came from the source's assembly; clearing its serial keeps that serial
            // out of the debug project.
            geometry.clearSerial();
            to->replaceSystemAssembly(geometry);
        }
        if (PRJAssembly* root = from->getRootAssembly()) {
            PRJTransfObjRecord geometry;
            root->getGeometryRecord(geometry, true);
            geometry.clearSerial();
            to->setRootAssembly(geometry);
        }
    }
    PRJTransfObjRecord domain;
    // The domain is copied only when the source reports one; otherwise the debug project keeps its
    // own.
    if (source.getDomainRecord(domain)) project->setDomainRecord(domain);
}

// The directory is put in front of the file name as it is, so it must end in a separator: "/tmp/x"
// and "a.pdml" would give "/tmp/xa.pdml". Null becomes an empty prefix.
void ProjectDebugger::setDirectory(const char* dir) { directory = dir ? dir : ""; }

// With the name "grid" and the counter at 4, the project is called "grid_4", the file
// "grid_4.pdml", and the next dump gets 5. Without a name the file is "debug.pdml" each time and
// the project keeps its name.
void ProjectDebugger::writeDump(const char* name, int level) {
    if (!isActive(level)) return;
    DebuggerState& s = state();
    if (!name) {
        fileName = "debug.pdml";
    } else {
        fileName = std::string(name) + "_" + std::to_string(s.fileCounter);
        if (project) {
            ProjectRecord record;
            project->getRecord(record);
            record.setText(ProjectRecord::Name, 33, fileName.c_str());
            record.setText(ProjectRecord::Title, 81, fileName.c_str());
            project->setFromRecord(record);
        }
        // The ending is added only now, so that the project's name and title above stay without
        // it.
        fileName += ".pdml";
    }
    // The name and the project must be complete here, so that a getDump made during the
    // notification gives the path of this dump.
    notify();
    ++s.fileCounter;
}

// At an inactive level out and path are left as they were, so the caller should set them
// beforehand; the result is true either way. The project stays owned by the debugger, and out is
// null if readLevel has not made one.
bool ProjectDebugger::getDump(Project*& out, std::string& path, int level) {
    if (isActive(level)) {
        out = project.get();
        path = directory + fileName;
    }
    return true;
}

std::string ProjectDebugger::objectName(const PRJEntity* entity, int level) {
    if (!isActive(level) || !entity) return std::string();
    // Objects with a place in the hierarchy are named by their whole path, other entities by their
    // plain name.
    if (const auto* object = dynamic_cast<const PRJTransfObj*>(entity)) return PRJTransfObj::getHierarchicalName(object);
    return entity->getName();
}

// ---- where things go ------------------------------------------------------------

PRJComposite* ProjectDebugger::debugRoot() const {
    PRJGeometricModel* model = project ? project->getPRJGeometricModel() : nullptr;
    return model ? model->getRootAssembly() : nullptr;
}

// No name means the root, but a name that is not found, or that belongs to something other than a
// composite, gives null. The callers differ on that: addCuboidUnder falls back to the root, while
// addGroup and makeCopy create nothing.
PRJComposite* ProjectDebugger::findParent(const char* parentName) const {
    PRJComposite* root = debugRoot();
    if (!root) return nullptr;
    if (!parentName) return root;
    return dynamic_cast<PRJComposite*>(root->findByHierarchicalName(parentName));
}

// If "cell" is already found from the parent and the counter is 7, the result is "cell_7"; a free
// name is used unchanged.
std::string ProjectDebugger::uniqueName(PRJComposite& parent, const char* name, int counter) const {
    std::string text = name ? name : "";
    if (parent.findByHierarchicalName(text.c_str())) text += "_" + std::to_string(counter);
    return text;
}

// The parent's own geometry record serves as the template, and the name and placement are then
// overwritten. Without a box only the matrix is replaced, so the parent's position and size remain
// in the record.
PRJComposite* ProjectDebugger::makeGroup(const char* name, PRJComposite* parent, const QARBox<double>* box,
                                         int& counter) {
    if (!project || !parent) return nullptr;
    PRJTransfObjRecord record;
    parent->getGeometryRecord(record, false);
    nameRecord(record, uniqueName(*parent, name, counter));
    if (box)
        placeOnBox(record, *box);
    else
        setIdentityTransform(record);
    auto* made = dynamic_cast<PRJComposite*>(project->addContainerToParent(parent, record));
    // Unlike createUnder, this counts only groups that were really made.
    if (made) ++counter;
    return made;
}

PRJTransfObj* ProjectDebugger::makeCuboid(const char* name, PRJComposite* parent, const QARBox<double>& box,
                                          int& counter) {
    if (!project || !parent) return nullptr;
    PRJTransfObjRecord record;
    {
        // A throwaway cuboid fills the record with the values of its class, so that only the type,
        // name and placement have to be set below.
        const PRJSolidCuboid prototype;
        prototype.getGeometryRecord(record, false);
    }
    record.setInt32(R::ObjectType, 1);
    nameRecord(record, uniqueName(*parent, name, counter));
    placeOnBox(record, box);
    return createUnder(*project, *parent, record, counter);
}

// The copy is a record of the object with a new name and parent. With a box, its position, size
// and matrix are replaced as well; without one the object's own placement is kept.
PRJTransfObj* ProjectDebugger::makeCopy(PRJTransfObj& object, const char* parentName, const char* name,
                                        const QARBox<double>* box, int& counter) {
    PRJComposite* parent = findParent(parentName);
    if (!parent) return nullptr;
    PRJTransfObjRecord record;
    object.getGeometryRecord(record, true);
    record.setInt32(R::ObjectType, 1);
    // An object copied without a given name is labelled with its full path, which shows where it
    // came from.
    const std::string label = name ? std::string(name) : PRJTransfObj::getHierarchicalName(&object);
    nameRecord(record, uniqueName(*parent, label.c_str(), counter));
    if (box) placeOnBox(record, *box);
    return createUnder(*project, *parent, record, counter);
}

// ---- groups and cuboids ------------------------------------------------------------

PRJComposite* ProjectDebugger::addGroup(const char* name, const char* parentName, int level) {
    if (!isActive(level)) return nullptr;
    return makeGroup(name, findParent(parentName), nullptr, state().groupCounter);
}

// A null parent stands for the root here, so top-level groups need no lookup by name.
PRJComposite* ProjectDebugger::addGroupUnder(const char* name, PRJComposite* parent, int level) {
    if (!isActive(level)) return nullptr;
    return makeGroup(name, parent ? parent : debugRoot(), nullptr, state().groupUnderCounter);
}

PRJComposite* ProjectDebugger::addBoxAssembly(const char* name, const QARBox<double>& box, PRJComposite* parent,
                                              int level) {
    if (!isActive(level)) return nullptr;
    return makeGroup(name, parent ? parent : debugRoot(), &box, state().boxAssemblyCounter);
}

PRJTransfObj* ProjectDebugger::addCuboid(const QARBox<double>& box, PRJComposite* parent, const char* name,
                                         int level) {
    // There is no fallback to the root here, so callers that allow a null parent have to replace
    // it first.
    if (!isActive(level) || !parent) return nullptr;
    return makeCuboid(name, parent, box, state().cuboidCounter);
}

PRJTransfObj* ProjectDebugger::addCuboidUnder(const QARBox<double>& box, const char* parentName, const char* name,
                                              int level) {
    if (!isActive(level)) return nullptr;
    PRJComposite* parent = findParent(parentName);
    return addCuboid(box, parent ? parent : debugRoot(), name, level);
}

PRJTransfObj* ProjectDebugger::addLocalizedCuboidUnder(const QARBox<double>& box, const char* parentName,
                                                       const char* name, int level) {
    PRJTransfObj* made = addCuboidUnder(box, parentName, name, level);
    // The setting goes on the finished object, which is null when the level is inactive or nothing
    // could be made.
    if (made) made->setLocalizedGrid(1);
    return made;
}

PRJTransfObj* ProjectDebugger::addLocalizedCuboid(const QARBox<double>& box, PRJComposite* parent, const char* name,
                                                  int level) {
    PRJTransfObj* made = addCuboid(box, parent, name, level);
    if (made) made->setLocalizedGrid(1);
    return made;
}

PRJTransfObj* ProjectDebugger::addObjectCopy(PRJTransfObj& object, const char* parentName, const char* name,
                                             int level) {
    if (!isActive(level)) return nullptr;
    return makeCopy(object, parentName, name, nullptr, state().objectCopyCounter);
}

PRJTransfObj* ProjectDebugger::addObjectInflatedCopy(PRJTransfObj& object, const char* parentName, const char* name,
                                                     int level) {
    if (!isActive(level)) return nullptr;
    // The copy keeps the object's other data but is placed on its halo box, so it can be compared
    // with a plain copy from addObjectCopy.
    const QARDoubleBox inflated = object.getHaloBox();
    return makeCopy(object, parentName, name, &inflated, state().inflatedCopyCounter);
}

// ---- grid spaces and grids ------------------------------------------------------------

std::string ProjectDebugger::gridSpaceLabel(const GridSpace& space) {
    std::string label = space.getName();
    appendDecompositionMarks(space, label);
    // The marks are appended before the tag is cut, so the tag may stand in the middle of the
    // label. Its length is 10 characters, and only the first occurrence is removed.
    const std::string::size_type at = label.find(":GRIDSPACE");
    if (at != std::string::npos) label.erase(at, 10);
    return label;
}

// A space without subspaces becomes a single cuboid. One with subspaces becomes a group that holds
// a cuboid of its own box first and then each subspace, handled the same way to any depth.
PRJTransfObj* ProjectDebugger::dumpGridSpace(GridSpace* space, PRJComposite* parent, const char*, int level) {
    if (!isActive(level) || !space) return nullptr;
    const std::string label = gridSpaceLabel(*space);
    const QARDoubleBox box = space->getLocalBox();
    // addCuboid refuses a null parent, so the root is filled in here; addGroupUnder below does
    // that by itself.
    if (space->subspaceCount() == 0) return addCuboid(box, parent ? parent : debugRoot(), label.c_str(), level);
    PRJComposite* group = addGroupUnder(label.c_str(), parent, level);
    if (!group) return nullptr;
    addCuboid(box, group, label.c_str(), level);
    for (std::size_t i = 0; i < space->subspaceCount(); ++i)
        if (GridSpace* sub = space->subspaceAt(static_cast<int>(i))) dumpGridSpace(sub, group, nullptr, level);
    return group;
}

// Shows the space's child objects in place of its own box. The subspaces go through dumpGridSpace,
// so child objects appear for this top space only.
PRJTransfObj* ProjectDebugger::dumpGridSpaceWithChildren(GridSpace* space, PRJComposite* parent, const char*,
                                                         int level) {
    if (!isActive(level) || !space) return nullptr;
    const std::string label = gridSpaceLabel(*space);
    PRJComposite* group = addGroupUnder(label.c_str(), parent, level);
    if (!group) return nullptr;
    for (PRJTransfObj* child : space->childObjects())
        if (child) addCuboid(child->getLocalBox(), group, child->getName(), level);
    for (std::size_t i = 0; i < space->subspaceCount(); ++i)
        if (GridSpace* sub = space->subspaceAt(static_cast<int>(i))) dumpGridSpace(sub, group, nullptr, level);
    return group;
}

PRJTransfObj* ProjectDebugger::dumpGrid(PRJGrid* grid, PRJComposite* parent, const char*, int level) {
    if (!isActive(level) || !grid) return nullptr;
    const std::string name = grid->getName();
    // The id keeps grids of the same name apart: "fin" with id 12 is shown as "fin|12".
    const std::string label = name + "|" + std::to_string(grid->gridId());
    QARDoubleBox box;
    grid->box(box);
    if (grid->numChildren() != 0) {
        PRJComposite* group = addGroupUnder(label.c_str(), parent, level);
        if (!group) return nullptr;
        // The grid's own box goes in under the plain name, since the group around it already
        // carries the id.
        addLocalizedCuboid(box, group, name.c_str(), level);
        for (PRJGrid* child : grid->children())
            if (child) dumpGrid(child, group, nullptr, level);
        return group;
    }
    return addLocalizedCuboid(box, parent ? parent : debugRoot(), label.c_str(), level);
}

void ProjectDebugger::dumpAbuttingGrids(const std::deque<GridSpace*>& spaces, int level) {
    if (!isActive(level)) return;
    ProjectDebugger& debugger = instance();
    // Everything goes below one group, with a row for each space, even for a space that turns out
    // to have no contacts.
    PRJComposite* all = debugger.addGroupUnder("abutting_grids", nullptr, level);
    if (!all) return;
    for (std::size_t i = 0; i < spaces.size(); ++i) {
        if (!spaces[i]) continue;
        PRJComposite* row = debugger.addGroupUnder(spaces[i]->getName(), all, 1);
        if (!row) continue;
        // Starting at i tests each pair once: contact between spaces 2 and 5 is listed in the row
        // of 2 and not again in that of 5.
        for (std::size_t j = i; j < spaces.size(); ++j)
            if (spaces[j] && GridSpace::classifyOverlap(spaces[i], spaces[j]) == gridoverlap::faceContact)
                debugger.addCuboid(spaces[j]->getLocalBox(), row, spaces[j]->getName(), level);
    }
}
