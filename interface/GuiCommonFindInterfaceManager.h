#ifndef QARCORE_INTERFACE_GUICOMMONFINDINTERFACEMANAGER_H
#define QARCORE_INTERFACE_GUICOMMONFINDINTERFACEMANAGER_H

#include "interface/FindQuery.h"
#include "interface/GuiInterfaceTypes.h"

#include <cstddef>
#include <list>
#include <memory>
#include <set>
#include <vector>

class AttributeNotifierInterface;

namespace qardata {
class AttTypeEnum;
class DataSet;
class GeomTypeEnum;
class Property;
template <typename T>
class NumericValue;
template <typename T>
class Value;
} // namespace qardata

namespace qarguinodes {
class GuiNode;
}

namespace qarcoreinterface {

class GuiCommonAttributeManagerInterface;
class GuiCommonGeometryManagerInterface;
class GuiInterface;
class QueryConstraint;
class QueryConstraintInterface;

// The host's model as the find engine reaches it.
class FindModelInterface {
public:
    FindModelInterface() = default;
    FindModelInterface(const FindModelInterface&) = default;
    FindModelInterface& operator=(const FindModelInterface&) = default;
    virtual ~FindModelInterface();

    virtual GuiCommonGeometryManagerInterface* getGeometryManager() = 0;
    virtual GuiCommonAttributeManagerInterface* getAttributeManager() = 0;
    virtual AttributeNotifierInterface* getAttributeNotifierInterface() = 0;
};

// The host's listener to the find state.
class GuiCommonFindNotifierInterface {
public:
    GuiCommonFindNotifierInterface() = default;
    GuiCommonFindNotifierInterface(const GuiCommonFindNotifierInterface&) = default;
    GuiCommonFindNotifierInterface& operator=(const GuiCommonFindNotifierInterface&) = default;
    virtual ~GuiCommonFindNotifierInterface();

    virtual void onFindStateChanged(const FindState& state) = 0;
};

// What the host may search for. The criteria are new properties appended
// to the list, owned by the caller; the type sets are shared and fixed.
class FindSupplier {
public:
    FindSupplier() = default;
    FindSupplier(const FindSupplier&) = default;
    FindSupplier& operator=(const FindSupplier&) = default;
    virtual ~FindSupplier();

    virtual void getCommonGeometryCriteria(std::vector<qardata::Property*>& list) const = 0;
    virtual void getCommonAttributeCriteria(std::vector<qardata::Property*>& list) const = 0;
    virtual void getGeometryCriteria(GuiGeometryNodeInterfaceType type, std::vector<qardata::Property*>& list) const = 0;
    virtual void getAttributeCriteria(GuiAttributeInterfaceType type, std::vector<qardata::Property*>& list) const = 0;
    virtual const std::set<GuiGeometryNodeInterfaceType>& getSmartpartTypes() const = 0;
    virtual const std::set<GuiAttributeInterfaceType>& getAttributeTypes() const = 0;
};

// Finds the nodes of the host's geometry or attribute tree that meet a
// query, selects them all or one at a time, and filters the tree to them.
// It reaches nodes and trees only through the host's managers, and tells
// the host's notifier the state after every find, step or change of the
// results (nothing is told while no notifier is set).
class GuiCommonFindInterfaceManager : public FindSupplier {
public:
    // The model is not owned and must outlive the manager.
    explicit GuiCommonFindInterfaceManager(FindModelInterface* model);
    GuiCommonFindInterfaceManager(const GuiCommonFindInterfaceManager&) = delete;
    GuiCommonFindInterfaceManager& operator=(const GuiCommonFindInterfaceManager&) = delete;
    ~GuiCommonFindInterfaceManager() override;

    void getCommonGeometryCriteria(std::vector<qardata::Property*>& list) const override;
    void getCommonAttributeCriteria(std::vector<qardata::Property*>& list) const override;
    void getGeometryCriteria(GuiGeometryNodeInterfaceType type, std::vector<qardata::Property*>& list) const override;
    void getAttributeCriteria(GuiAttributeInterfaceType type, std::vector<qardata::Property*>& list) const override;
    const std::set<GuiGeometryNodeInterfaceType>& getSmartpartTypes() const override;
    const std::set<GuiAttributeInterfaceType>& getAttributeTypes() const override;

    void setGuiCommonFindNotifierInterface(GuiCommonFindNotifierInterface* notifier);
    void find(const FindQuery& query, const FindAction& action);
    // Steps to the previous or next result and selects it; false, with
    // nothing changed and nobody called, when there is none that way.
    bool cycleSelect(CycleSelectDirection direction);
    // Hides every node of the filtered tree that is not to stay visible:
    // in the geometry tree the given nodes, their ancestors and their
    // descendants stay; in the attribute tree the given nodes.
    void applyFilter(const std::list<GuiInterface*>& nodes);
    // False when no filter was on.
    bool removeFilter();
    // The host deleted these nodes: they leave the results.
    void deleteNodes(const std::list<GuiInterface*>& nodes);
    void onProjectLoaded();

    // Which product runs: true for the thermal product. Asked once per
    // process.
    static bool isCalvane();

private:
    struct Criterion;
    class SpecialProperties;
    struct Walk;

    bool preProcessAttributeData(const std::list<QueryConstraint*>& criteria, FindQuery::LogicalOperator op,
                                 std::list<QueryConstraintInterface*>& out);
    bool buildAttributeQueryConstraints(unsigned type, const std::list<QueryConstraint*>& criteria,
                                        FindQuery::LogicalOperator op, std::list<QueryConstraintInterface*>& out);
    QueryConstraintInterface* createAttachmentQueryConstraint(GuiInterface* node,
                                                              const std::list<QueryConstraint*>& criteria,
                                                              FindQuery::LogicalOperator op);
    bool matchConstraints(const std::vector<Criterion>& criteria, FindQuery::LogicalOperator op, GuiInterface* node);
    void matchConstraints(const std::vector<Criterion>& criteria, FindQuery::LogicalOperator op,
                          std::vector<GuiInterface*>& results, const std::vector<GuiInterface*>& nodes);
    const qardata::Property* getVariableProperty(GuiInterface* node, const Criterion& criterion);
    const qardata::Property* getDataSetVariableProperty(GuiInterface* node, const Criterion& criterion);
    // Builds the host's model and walks its geometry tree from the root,
    // depth first in child order: each interface node is handed to the
    // visitor, with the index of its listed parent (-1 for none), before
    // its children are reached. The visitor sees each node while it is at
    // hand, so that a large tree is read once.
    template <typename Visit>
    void walkGeometryTree(Walk& walk, Visit visit);
    void getAllAttributeNodes(std::vector<GuiInterface*>& nodes);
    // Sets the hidden-by-filter flags of the filtered tree so that the
    // nodes marked chosen in the walk's scratch stay visible.
    void filterToChosen(Walk& walk);
    void shrinkResults();
    void performFilter();
    void actOnResults();
    void actOnCycle();
    void setCycleFlags();
    void notify();

    FindModelInterface* model;
    GuiCommonFindNotifierInterface* notifier = nullptr;
    // The sheet of the node being matched; requested once per node and
    // only for a criterion that needs it.
    std::unique_ptr<qardata::DataSet> currentDataSet;
    std::unique_ptr<SpecialProperties> specials;
    // The scratch of the tree walks (their levels, the attribute nodes, the
    // filter's marks), kept from one walk to the next so that the walks of
    // a large tree do not take fresh memory on every call.
    std::unique_ptr<Walk> walk;
    std::vector<GuiInterface*> results;
    std::size_t cyclePosition = 0;
    FindState state;
    FindSelectMode selectMode = SELECT_ALL;
    FindGeometryOrAttributes searchMode = FIND_GEOMETRY;
    FindFilterState filterState = NO_FILTER;
};

namespace testing {
// Forgets the product answer and the two type sets, so that a test can run
// the first-use path again under another product.
void resetFindFirstUseState();
// Fixes the product answer as if the product had given it.
void setCalvane(bool calvane);
} // namespace testing

} // namespace qarcoreinterface

#endif
