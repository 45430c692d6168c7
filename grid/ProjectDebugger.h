#ifndef QARCORE_GRID_PROJECTDEBUGGER_H
#define QARCORE_GRID_PROJECTDEBUGGER_H

#include <deque>
#include <memory>
#include <string>

#include "grid/Subject.h"
#include "core/QARBox.h"

class CompositeCutBox;
class GridSpace;
class PRJComposite;
class PRJEntity;
class PRJGrid;
class PRJTransfObj;
class Project;

// Records the stages of a grid calculation as a project of its own: boxes,
// grid spaces, cut boxes and grids become assemblies and solid cuboids named
// after what they show, below the model assembly of a debug project that
// carries the set-up of the project being gridded. At chosen moments it
// names a dump file and tells its observers, which fetch the debug project
// and the path with getDump and write it; the debugger itself writes
// nothing.
//
// Everything is switched on by the environment variable PROJECT_DEBUG_PDML,
// read once per process: any value enables level 0, a number n the levels up
// to n. An operation whose level is not enabled returns at once (null, an
// empty text, or nothing). Nothing here changes the project being gridded,
// except that reading its domain record makes a "Domain" object in it when
// it has none.
class ProjectDebugger : public Subject {
public:
    // The one debugger of the process, made on first use.
    static ProjectDebugger& instance();
    // Whether the variable is set and the level is 0 or not above its value.
    static bool isActive(int level);

    ~ProjectDebugger() override;

    // A new debug project (the previous one goes) with the source's record,
    // model data, global settings, overall control, the placement of its two
    // top-level assemblies and its domain, but none of its objects.
    void readLevel(Project& source, int level);
    // The dump directory, its final separator included (no level test).
    void setDirectory(const char* directory);
    const std::string& getDirectory() const { return directory; }
    const std::string& getFileName() const { return fileName; }
    // Names the next dump (name_n.pdml, or debug.pdml without a name),
    // renames the debug project after it, tells the observers and counts.
    void writeDump(const char* name, int level);
    // When active: the debug project and the directory joined with the file
    // name. True in every case; the outputs are untouched when not active.
    bool getDump(Project*& project, std::string& path, int level);
    // The entity's name path when active, else an empty text.
    static std::string objectName(const PRJEntity* entity, int level);

    // Groups: assemblies named `name` (with "_n" appended when the parent
    // already holds that name). A null parent name or parent is the debug
    // root; a parent name that finds no container adds nothing.
    PRJComposite* addGroup(const char* name, const char* parentName, int level);
    PRJComposite* addGroupUnder(const char* name, PRJComposite* parent, int level);
    PRJComposite* addBoxAssembly(const char* name, const QARBox<double>& box, PRJComposite* parent, int level);
    // Solid cuboids over the box; a null parent adds nothing.
    PRJTransfObj* addCuboid(const QARBox<double>& box, PRJComposite* parent, const char* name, int level);
    // The parent by name, the debug root when there is none.
    PRJTransfObj* addCuboidUnder(const QARBox<double>& box, const char* parentName, const char* name, int level);
    // The same, marked as asking for a localized grid.
    PRJTransfObj* addLocalizedCuboidUnder(const QARBox<double>& box, const char* parentName, const char* name,
                                          int level);
    PRJTransfObj* addLocalizedCuboid(const QARBox<double>& box, PRJComposite* parent, const char* name, int level);
    // A solid cuboid placed as the object (null name: its name path).
    PRJTransfObj* addObjectCopy(PRJTransfObj& object, const char* parentName, const char* name, int level);
    // Over the object's box grown by its grid constraints' inflation.
    PRJTransfObj* addObjectInflatedCopy(PRJTransfObj& object, const char* parentName, const char* name, int level);

    // A composite cut box: a group of its pieces when it has several, else
    // one cuboid of its own box.
    PRJTransfObj* dumpCompositeCutBox(const CompositeCutBox& box, const char* parentName, const char* name,
                                      int level);
    // Only the pieces (or the box) whose kind has a bit of the mask.
    PRJTransfObj* dumpCompositeCutBoxKind(const CompositeCutBox& box, unsigned kindMask, const char* parentName,
                                          const char* name, int level);
    // The pieces as cuboids asking for a localized grid.
    PRJTransfObj* dumpCompositeCutBoxLocalized(const CompositeCutBox& box, const char* parentName, const char* name,
                                               int level);
    // A grid space and its subspaces, recursively (the name is not used).
    PRJTransfObj* dumpGridSpace(GridSpace* space, PRJComposite* parent, const char* name, int level);
    // A group of the space's registered objects and its subspaces.
    PRJTransfObj* dumpGridSpaceWithChildren(GridSpace* space, PRJComposite* parent, const char* name, int level);
    // A grid and its child grids, recursively (the name is not used).
    PRJTransfObj* dumpGrid(PRJGrid* grid, PRJComposite* parent, const char* name, int level);
    // For each space of the list, a group holding the spaces from it on
    // that touch it along a face.
    static void dumpAbuttingGrids(const std::deque<GridSpace*>& spaces, int level);

    // The label a grid space is dumped under: its name with the marks of
    // its decomposition, ":GRIDSPACE" taken out.
    static std::string gridSpaceLabel(const GridSpace& space);

    Project* getProject() const { return project.get(); }

private:
    ProjectDebugger();

    // The marks of an overlappable space's decomposition after a "|".
    static void appendDecompositionMarks(const GridSpace& space, std::string& label);
    PRJComposite* debugRoot() const;
    PRJComposite* findParent(const char* parentName) const;
    std::string uniqueName(PRJComposite& parent, const char* name, int counter) const;
    PRJComposite* makeGroup(const char* name, PRJComposite* parent, const QARBox<double>* box, int& counter);
    PRJTransfObj* makeCuboid(const char* name, PRJComposite* parent, const QARBox<double>& box, int& counter);
    PRJTransfObj* makeCopy(PRJTransfObj& object, const char* parentName, const char* name,
                           const QARBox<double>* box, int& counter);

    std::unique_ptr<Project> project;
    std::string directory;
    std::string fileName;
};

namespace qarcore {
namespace testing {
// Forgets the environment value and level read so far and resets the
// counters, so that a test can switch the debugger on and off.
void resetProjectDebugger();
}  // namespace testing
}  // namespace qarcore

#endif
