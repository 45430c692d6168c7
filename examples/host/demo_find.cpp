/*
 * Drives the find engine from the host's side on a small tree of blocks. Block answers for a
 * node's name and power, TreeView supplies the root and prints the selections and filter changes
 * asked of it, and StatePrinter prints the result count and whether stepping is possible. The step
 * builds the tree, joins a name and a power constraint with OR, runs find, steps on until there is
 * no further result and removes the filter. Much of the output therefore comes from callbacks made
 * during these calls.
 */
#include "DemoStep.h"

#include "interface/FindTypeInterface.h"
#include "interface/GuiCommonAttributeInterface.h"
#include "interface/GuiCommonFindInterfaceManager.h"
#include "interface/GuiCommonGeometryInterface.h"
#include "interface/QueryConstraint.h"
#include "properties/NumericValue.h"
#include "properties/Value.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace qarcoreinterface;

namespace {

// A block of the host's tree with its name and its own power.
class Block : public GuiCommonGeometryInterface {
public:
    // In watts(watts) and kind(kind) the outer name is the member and the inner one the parameter.
    Block(GuiInterface* parent, qarguinodes::GuiNodeFactory& factory, std::string name, double watts,
          GuiGeometryNodeInterfaceType kind = geometryCuboid)
        : GuiCommonGeometryInterface(parent, factory, nullptr), label(std::move(name)), watts(watts), kind(kind) {}
    unsigned getGuiNodeType() const override { return kind; }
    std::string getName() const override { return label; }
    bool canBeDeleted() const override { return true; }
    qardata::DataSet* getData(bool) const override { return nullptr; }
    void getData(qardata::DataSet*) const override {}
    void setData(qardata::DataSet*, qardata::DataSet*, qardata::DataChangeRecord*) override {}
    GuiGeometryNodeInterfaceType getGuiGeometryNodeType() const override { return kind; }
    bool showIgnoredInNodeTree() const override { return true; }
    // A negative value means that the node has no power of its own. For the root, -1.0 is still
    // written to power but the result is false, so a caller must test the result before using the
    // number.
    bool getAbsolutePowerValue(double& power) const override {
        power = watts;
        return watts >= 0.0;
    }
    bool hasChildren() const override { return !getChildren().empty(); }

private:
    std::string label;
    double watts;
    GuiGeometryNodeInterfaceType kind;
};

// Joins the names with commas and gives "-" for an empty list, so that a printed line shows that
// nothing was selected or hidden.
std::string names(const std::list<GuiInterface*>& nodes) {
    std::string text;
    for (const GuiInterface* n : nodes)
        text += (text.empty() ? "" : ", ") + n->getName();
    return text.empty() ? "-" : text;
}

// The host's geometry tree view: it prints what the find engine asks of it.
class TreeView : public GuiCommonGeometryManagerInterface {
public:
    void selectNodes(const std::list<GuiInterface*>& nodes, std::list<GuiInterface*>) override {
        std::printf("    selected: %s\n", names(nodes).c_str());
    }
    void clearSelection() override { std::printf("    selection cleared\n"); }
    void expandNode(GuiInterface*) override {}
    void markLeafResults(const std::list<GuiInterface*>& nodes) override {
        std::printf("    leaf results: %s\n", names(nodes).c_str());
    }
    const std::list<GuiInterface*>& getSelectedNodes() const override { return none; }
    GuiInterface* getRootNode() override { return root; }
    void filterApplied() override { std::printf("    filter applied, hidden: %s\n", names(hidden).c_str()); }
    void filterRemoved() override { std::printf("    filter removed, hidden: %s\n", names(hidden).c_str()); }
    // The base class is told first. The node is then taken out of the list before it may be added
    // again, so hiding it twice leaves one entry and showing it leaves none.
    void setHiddenByFilter(GuiInterface* node, bool hide) override {
        GuiCommonGeometryManagerInterface::setHiddenByFilter(node, hide);
        hidden.remove(node);
        if (hide)
            hidden.push_back(node);
    }

    // This pointer does not own the node. It is null until the step sets it, which happens before
    // the manager is created.
    GuiInterface* root = nullptr;
    // getSelectedNodes returns a reference, so the empty list it refers to has to live as long as
    // the view.
    std::list<GuiInterface*> none;
    std::list<GuiInterface*> hidden;
};

// Reports that the model has no attributes and leaves the lists passed to it untouched.
class NoAttributes : public GuiCommonAttributeManagerInterface {
public:
    bool hasAttributes(GuiAttributeInterfaceType) override { return false; }
    void getAllAttributes(std::list<GuiInterface*>&) override {}
    void getAttributes(GuiAttributeInterfaceType, std::list<GuiInterface*>&) override {}
    void selectNodes(const std::list<GuiInterface*>&, bool) override {}
    void filterApplied() override {}
    void filterRemoved() override {}
    void prepareResults() override {}
};

// Hands out pointers to its own members, so it has to outlive whoever keeps them. In the step the
// manager is declared later and is therefore destroyed first.
class HostModel : public FindModelInterface {
public:
    GuiCommonGeometryManagerInterface* getGeometryManager() override { return &tree; }
    GuiCommonAttributeManagerInterface* getAttributeManager() override { return &attributes; }
    AttributeNotifierInterface* getAttributeNotifierInterface() override { return nullptr; }
    TreeView tree;
    NoAttributes attributes;
};

class StatePrinter : public GuiCommonFindNotifierInterface {
public:
    void onFindStateChanged(const FindState& state) override {
        std::printf("    state: %d results, back %s, on %s\n", state.getResultsCount(),
                    state.getIsCycleEnabled(CYCLE_PREVIOUS) ? "yes" : "no",
                    state.getIsCycleEnabled(CYCLE_NEXT) ? "yes" : "no");
    }
};

} // namespace

static DemoStep findStep(175, "Find the chips or the blocks above 1 W, step through them and filter", [] {
    // Each block receives this factory by reference. It is declared before the nodes and so
    // outlives them.
    qarguinodes::GuiNodeFactory factory;
    std::vector<std::unique_ptr<Block>> nodes;
    // The vector owns the blocks. The plain pointers returned stay valid when it grows, because
    // just the unique_ptr objects move and not the blocks.
    auto add = [&](GuiInterface* parent, const char* name, double watts, GuiGeometryNodeInterfaceType kind) {
        nodes.push_back(std::make_unique<Block>(parent, factory, name, watts, kind));
        return nodes.back().get();
    };
    Block* root = add(nullptr, "Root", -1.0, geometryRootAssembly);
    Block* board = add(root, "Board", -1.0, geometryAssembly);
    add(board, "cpu-Chip", 0.5, geometryCuboid);
    add(board, "regulator", 2.5, geometryCuboid);
    add(board, "chip2", 0.2, geometryCuboid);
    add(root, "Fan", 0.1, geometryFan);

    HostModel model;
    model.tree.root = root;
    StatePrinter printer;
    GuiCommonFindInterfaceManager manager(&model);
    // The printer is registered before find is called, so that it can report the state changes of
    // the search itself.
    manager.setGuiCommonFindNotifierInterface(&printer);

    auto* name = new StringQueryConstraint(QueryConstraint::COMMON_CRITERIA,
                                           new qardata::Value<std::string>("name", 1, 128, "UNSEEN_STRING"), 0);
    name->setValue("chip");
    name->setPartialMatch(true);
    // Without this, "cpu-Chip" would not match "chip" because of its capital letter.
    name->setCaseSensitive(false);
    auto* power = new DoubleQueryConstraint(QueryConstraint::COMMON_CRITERIA,
                                            new qardata::NumericValue<double>("power", 4, 1, 0.0, nullptr), 0);
    power->setValue(1.0);
    power->setComparisonOperatorType(ComparisonOperatorList::GREATER_THAN);
    // These own the constraints, while the query is given plain pointers. The query is declared
    // afterwards, so it is gone before the constraints are deleted.
    std::unique_ptr<QueryConstraint> keepName(name), keepPower(power);
    FindQuery query;
    query.addConstraint(name);
    query.addConstraint(power);
    // The name matches cpu-Chip and chip2, and the power matches the regulator at 2.5 W, so three
    // nodes qualify. With AND none would, since both chips stay below 1 W.
    query.setLogicalOperator(FindQuery::OR);

    FindAction action;
    action.setFindSelectMode(SELECT_ONE);
    action.setFilterEnabled(true);
    std::printf("  find: name holds \"chip\" (any case) OR power > 1 W, one at a time, filtered\n");
    manager.find(query, action);
    // The loop has no count of its own and relies on cycleSelect returning false once there is no
    // next result.
    while (true) {
        std::printf("  step on\n");
        if (!manager.cycleSelect(CYCLE_NEXT)) {
            std::printf("    no further result\n");
            break;
        }
    }
    std::printf("  remove the filter\n");
    // The filter is removed while the nodes exist, since the view's list of hidden nodes holds
    // plain pointers to them.
    manager.removeFilter();
    // Blocks go in the order they were added, so a parent is destroyed before its children, and
    // the model and the manager still exist at that time.
    for (auto& n : nodes)
        n.reset();
    return 0;
});
