#include "grid/NonDecomposableCollector.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "grid/GridSpace.h"
#include "grid/GridSpaceOverlappable.h"
#include "grid/GriddingVersion.h"
#include "model/assemblies/PRJZRNet.h"
#include "model/attributes/PRJGridConstraintP.h"
#include "model/entity/ProductFeature.h"
#include "core/NearlyEqual.h"
#include "model/objects/PRJExtractRectangle.h"
#include "model/project/Project.h"
#include "model/setup/RecordInitialisers.h"
#include "smartparts/GOFan.h"
#include "smartparts/GOFixedFlow.h"
#include "smartparts/GOHeatSink.h"
#include "smartparts/GONetwork.h"
#include "smartparts/GOSlopingPlate.h"
#include "smartparts/GOSupplyRectangle.h"

namespace {

using Record = PRJGridConstraintP::Record;

// The part of a thin object's gridding box diagonal by which its made-up
// constraint inflates it on each side.
constexpr float thinInflationFactor = 0.05f;

// Both inflation sides become an absolute slab of the given size, switched
// on.
void setThin(Record& record, float size) {
    for (std::size_t block : {PRJGridConstraintP::highSideBlock, PRJGridConstraintP::lowSideBlock}) {
        record.setUInt32(block + PRJGridConstraintP::inflationType, 1);
        record.setFloat(block + PRJGridConstraintP::inflationSize, size);
        record.setInt32(block + PRJGridConstraintP::inflationMinimumNumber, 1);
    }
}

// The record a made-up constraint starts from: a new one named after the
// grid space, or a copy of the object's own constraint.
Record startRecord(const PRJGridConstraintP* own, const std::string& name, Project* project) {
    Record record;
    if (own) return own->getRecord(record);
    recordinit::Record<recordinit::size::gridConstraint> fresh;
    initGridConstraintRecord(fresh, name.c_str(), project ? &project->getDisplayUnitRecord() : nullptr);
    std::memcpy(record.data(), fresh.data(), Record::size);
    return record;
}

// Clears the object's localized grid-space link when the lent grid space
// goes, also when computing the box fails, so that the object never points
// at a grid space that is gone.
class LentGridSpace {
public:
    LentGridSpace(PRJTransfObj* object, GridSpace* space) : object_(object), space_(space) {
        object_->setOwnGridSpace(space_.get());
    }
    ~LentGridSpace() {
        if (object_->getOwnGridSpace() == space_.get()) object_->setOwnGridSpace(nullptr);
    }
    LentGridSpace(const LentGridSpace&) = delete;
    LentGridSpace& operator=(const LentGridSpace&) = delete;

private:
    PRJTransfObj* object_;
    std::unique_ptr<GridSpace> space_;
};

struct MadeConstraint {
    int direction;
    std::unique_ptr<PRJGridConstraintP> constraint;
};

}  // namespace

GridDecomposer::NonDecomposableCollector::NonDecomposableCollector(Project* project, GridSpace* space,
                                                                   SpaceList* found)
    : project(project), region(space ? space->getLocalBox() : QARDoubleBox()), found(found) {}

GridDecomposer::NonDecomposableCollector::NonDecomposableCollector(Project* project, const QARBox<double>& region,
                                                                   SpaceList* found)
    : project(project), region(region), found(found) {}

GridDecomposer::NonDecomposableCollector::~NonDecomposableCollector() = default;

void GridDecomposer::NonDecomposableCollector::visit(PRJZRNet* object) { collect(object, Rule::none); }
void GridDecomposer::NonDecomposableCollector::visit(GOSupplyRectangle* object) { collect(object, Rule::none); }
void GridDecomposer::NonDecomposableCollector::visit(PRJExtractRectangle* object) { collect(object, Rule::none); }

void GridDecomposer::NonDecomposableCollector::visit(GOSlopingPlate* object) {
    // A thick plate is built of blocks that may be cut like any other.
    if (object && !object->canBuildAssembly()) collect(object, Rule::none);
}

void GridDecomposer::NonDecomposableCollector::visit(GOHeatSink* object) {
    // Only the kind of heat sink that refuses nesting is kept whole.
    if (object && !object->gridSpaceFlag()) collect(object, Rule::none);
}

void GridDecomposer::NonDecomposableCollector::visit(GOFan* object) {
    if (object) collect(object, object->isSimpleFan() ? Rule::simpleFan : Rule::fan);
}

void GridDecomposer::NonDecomposableCollector::visit(GOFixedFlow* object) { collect(object, Rule::fixedFlow); }

void GridDecomposer::NonDecomposableCollector::visit(GONetwork* object) {
    // A network that turns into plain blocks is cut as they are.
    if (!object || object->canBuildAssembly() || object->getConvertedNetwork()) return;
    collect(object, Rule::network);
}

void GridDecomposer::NonDecomposableCollector::collect(PRJTransfObj* object, Rule rule) {
    if (!object || !found || object->getLocalizedGrid() != 0) return;
    QARDoubleBox box = object->getHaloBox();
    const std::string name = std::string(object->getName()) + ":GRIDSPACE";

    // Thin parts get a constraint whose inflation gives their grid space a
    // thickness; a part whose own constraint already inflates it needs none.
    std::vector<MadeConstraint> made;
    if (rule != Rule::none) {
        const int mask = static_cast<int>(getProductFeatureMasks().analysis);
        const float slab = thinInflationFactor * static_cast<float>(box.getSize().length());
        const std::vector<int> directions = rule == Rule::network ? std::vector<int>{1, 2, 3} : std::vector<int>{3};
        for (int d : directions) {
            const PRJGridConstraintP* own = object->getGridConstraint(d, mask);
            const int k = object->getLocalAxis(d);
            const bool thin = k < 1 || k > 3 || nearlyEqual(box.getMinAlong(k), box.getMaxAlong(k));
            const bool alwaysThin = rule == Rule::simpleFan || rule == Rule::fixedFlow;
            std::unique_ptr<PRJGridConstraintP> c;
            if (alwaysThin || thin) {
                Record r = startRecord(own, name, project);
                setThin(r, slab);
                c = std::make_unique<PRJGridConstraintP>(r);
            } else if (!own || own->isInflationZero()) {
                c = std::make_unique<PRJGridConstraintP>(startRecord(own, name, project));
                c->setDefaultInflation();
            }
            // A copy is a new attribute, never a second holder of the
            // original's serial.
            if (c && own) c->renewSerial();
            if (c) made.push_back({d, std::move(c)});
        }
    }
    if (!made.empty()) {
        // The object's gridding box follows the constraints of its own grid
        // space: lend it a grid space that carries the new ones.
        if (GridSpace* space = createGridSpace(box, object, 0)) {
            LentGridSpace lent(object, space);
            for (MadeConstraint& m : made) space->attachGridConstraint(m.constraint.get(), m.direction);
            box = object->getHaloBox();
        }
    }

    QARBox<double> clip;
    if (!region.intersectTouching(clip, box)) return;  // the made-up constraints go with `made`
    std::unique_ptr<GridSpace> space(createGridSpace(clip, object, 0));
    // Only overlappable grid spaces are decomposed.
    auto* overlappable = dynamic_cast<GridSpaceOverlappable*>(space.get());
    if (!overlappable) return;
    found->push_back(overlappable);
    (void)space.release();
    overlappable->setName(name.c_str());
    object->setOwnGridSpace(overlappable);
    object->setOwningGridSpace(overlappable);
    // The grid space owns its made-up constraints from here on.
    for (MadeConstraint& m : made) {
        overlappable->attachGridConstraint(m.constraint.get(), m.direction);
        m.constraint.release();
    }
}
