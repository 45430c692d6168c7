#ifndef QARCORE_TESTS_GRID_DECOMPOSER_DECOMPOSERSUPPORT_H
#define QARCORE_TESTS_GRID_DECOMPOSER_DECOMPOSERSUPPORT_H

#include <memory>
#include <string>
#include <vector>

#include "grid/GridDecomposer.h"
#include "grid/GridSpaceOverlappable.h"
#include "grid/GriddingVersion.h"
#include "model/assemblies/PRJAssembly.h"
#include "smartparts/PRJNetwork.h"
#include "core/QARBox.h"
#include "model/objects/PRJOverAll.h"
#include "model/objects/PRJSolidCuboid.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "tests/model/attributes3/DeviceTestSupport.h"

inline QARDoubleBox cube(double lo, double hi) { return QARDoubleBox(lo, hi, lo, hi, lo, hi); }

// A project with the standard model trees, its domain over [0, 10]^3 and
// a version-11 root grid space over the domain. Objects and grid spaces
// made through it live as long as the tree; the tree goes first.
class DecompositionTree {
public:
    // The overlap limit is read when the project is made: null keeps the
    // default.
    explicit DecompositionTree(const char* overlapLimit = nullptr) : wasV11(isV11Gridding()) {
        setGriddingVersion(true);
        {
            ScopedEnvironment limit("MAX_NUMBER_OF_OVERLAPS", overlapLimit);
            project = std::make_unique<Project>(PRJGeometricModel::standardModel);
        }
        domain = project->getPRJGeometricModel()->getDomain(0);
        domain->setOrigin(CGVector{0, 0, 0}, true);
        domain->setSizeTo(CGVector{10, 10, 10}, true);
        root = std::make_unique<GridSpaceOverlappable>(cube(0, 10), domain, 0);
        root->setName("root");
        GridSpaceOverlappable::setPartialOverlapCount(0);
    }
    ~DecompositionTree() {
        GridSpace::releaseGridSpaceConstraints(root.get(), project.get());
        root.reset();
        deleteRemovableGrids();
        setGriddingVersion(wasV11);
    }
    DecompositionTree(const DecompositionTree&) = delete;
    DecompositionTree& operator=(const DecompositionTree&) = delete;

    // A solid block over the box asking for a localized grid, and its grid
    // space named "<name>:GRIDSPACE" in the tree.
    GridSpaceOverlappable* block(const std::string& name, const QARDoubleBox& box) {
        auto object = std::make_unique<PRJSolidCuboid>(qarserial(), box.getMin(), box.getSize());
        return place(name, box, std::move(object));
    }
    // The same for an object whose localized grid may be neither nested
    // nor cut (a compact network).
    GridSpaceOverlappable* uncuttable(const std::string& name, const QARDoubleBox& box) {
        auto object = std::make_unique<PRJNetwork>();
        object->setOrigin(box.getMin(), true);
        object->setSizeTo(box.getSize(), true);
        return place(name, box, std::move(object));
    }
    // An object in the model's root assembly (owned by it).
    template <class T>
    T* addToModel(std::unique_ptr<T> object) {
        T* raw = object.get();
        project->getPRJGeometricModel()->getRootAssembly()->addChild(object.release());
        return raw;
    }

    void decompose() {
        GridDecomposer decomposer(root.get(), project.get());
        decomposer.decompose();
    }

    // The grid spaces of the tree in pre-order, the root first.
    std::vector<GridSpace*> spaces() const {
        std::vector<GridSpace*> out;
        walk(root.get(), out);
        return out;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (GridSpace* s : spaces()) out.push_back(s->getName());
        return out;
    }
    GridSpace* find(const std::string& name) const {
        for (GridSpace* s : spaces())
            if (name == s->getName()) return s;
        return nullptr;
    }

    bool wasV11;
    std::unique_ptr<Project> project;
    PRJOverAll* domain = nullptr;
    std::unique_ptr<GridSpaceOverlappable> root;
    std::vector<std::unique_ptr<PRJTransfObj>> objects;

private:
    GridSpaceOverlappable* place(const std::string& name, const QARDoubleBox& box,
                                 std::unique_ptr<PRJTransfObj> object) {
        object->setName(name.c_str());
        object->setLocalizedGrid(1);
        auto* space = new GridSpaceOverlappable(box, object.get(), 0);
        space->setName((name + ":GRIDSPACE").c_str());
        object->setOwnGridSpace(space);
        if (!root->insertOverlappable(space, false)) {
            delete space;
            space = nullptr;
        }
        objects.push_back(std::move(object));
        return space;
    }
    static void walk(GridSpace* s, std::vector<GridSpace*>& out) {
        out.push_back(s);
        for (std::size_t i = 0; i < s->subspaceCount(); ++i)
            if (GridSpace* c = s->subspaceAt(static_cast<int>(i))) walk(c, out);
    }
};

#endif
