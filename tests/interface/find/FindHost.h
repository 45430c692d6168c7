/*
 * Plays the host program for tests of the find engine: a geometry tree, a list of attributes, two
 * managers and a listener for find states. Nodes answer for their name, kind, power and sheet from
 * public fields, so a test sets up a case by assigning to them. Model hands the engine both
 * managers, whose overrides write the calls into vectors and a text log that a test compares
 * afterwards. The managers hold plain pointers to nodes and own none of them, so a test must keep
 * its nodes alive until the last comparison.
 */
#ifndef QARCORE_TESTS_INTERFACE_FIND_FINDHOST_H
#define QARCORE_TESTS_INTERFACE_FIND_FINDHOST_H

#include "interface/GuiCommonAttributeInterface.h"
#include "interface/GuiCommonFindInterfaceManager.h"
#include "interface/GuiCommonGeometryInterface.h"
#include "interface/QueryConstraint.h"
#include "properties/DataSet.h"
#include "properties/Property.h"
#include "tests/interface/ResolvingNotifier.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace findtest {

using namespace qarcoreinterface;

// A sheet that owns the properties a test gives it.
class Sheet : public qardata::DataSet {
public:
    void add(qardata::Property* p) {
        // Ownership is taken first, then the property joins the set. The properties are destroyed
        // with this member, before the DataSet base, so a property must not be deleted elsewhere.
        owned.emplace_back(p);
        insertProperty(p);
    }
    void fillPropertySheet(qardata::PropertySheet*) override {}
    // Gives an empty sheet, not a copy: the properties of this one are not carried over.
    qardata::DataSet* createNew() override { return new Sheet; }

private:
    std::vector<std::unique_ptr<qardata::Property>> owned;
};

using SheetMaker = std::function<qardata::DataSet*()>;

// A geometry node of the host with a name, a kind, an optional power and
// an optional sheet.
class GeoNode : public GuiCommonGeometryInterface {
public:
    GeoNode(GuiInterface* parent, qarguinodes::GuiNodeFactory& factory, std::string name,
            GuiGeometryNodeInterfaceType kind = geometryCuboid)
        : GuiCommonGeometryInterface(parent, factory, nullptr), name(std::move(name)), kind(kind) {}

    unsigned getGuiNodeType() const override { return kind; }
    std::string getName() const override { return name; }
    bool canBeDeleted() const override { return true; }
    // Builds a new sheet on each call and keeps no pointer to it. The request is counted before
    // the maker is looked at, so asking a node without a sheet counts too.
    qardata::DataSet* getData(bool) const override {
        ++sheetRequests;
        return makeSheet ? makeSheet() : nullptr;
    }
    void getData(qardata::DataSet*) const override {}
    void setData(qardata::DataSet*, qardata::DataSet*, qardata::DataChangeRecord*) override {}
    // Reads the same field as getGuiNodeType, so the two answers cannot differ.
    GuiGeometryNodeInterfaceType getGuiGeometryNodeType() const override { return kind; }
    bool showIgnoredInNodeTree() const override { return true; }
    // On false, p is left untouched, so the caller must look at the return value before using it.
    bool getAbsolutePowerValue(double& p) const override {
        if (!hasPower)
            return false;
        p = power;
        return true;
    }
    bool hasChildren() const override { return !getChildren().empty(); }

    std::string name;
    GuiGeometryNodeInterfaceType kind;
    bool hasPower = false;
    double power = 0.0;
    SheetMaker makeSheet;
    // Mutable because getData is const and still has to count.
    mutable int sheetRequests = 0;
};

// The factory of one attribute type of the test host.
class AttFactory : public GuiCommonAttributeInterfaceFactory {
public:
    AttFactory(GuiAttributeInterfaceType type, AttributeNotifierInterface* notifier)
        : GuiCommonAttributeInterfaceFactory(type), notifier(notifier) {}
    AttributeNotifierInterface* getAttributeNotifierInterface() const override { return notifier; }
    TransientCallbackInterface* getTransientCallback() const override { return nullptr; }
    NodeListInterface* getMonitorPointResolver() const override { return nullptr; }

private:
    // Not owned; the notifier must outlive the factory.
    AttributeNotifierInterface* notifier;
};

// An attribute node with a name and an optional sheet. Unlike GeoNode it does not count how often
// its sheet is asked for.
class AttNode : public GuiCommonAttributeInterface {
public:
    AttNode(AttFactory& factory, PRJProperty* attribute, std::string name)
        : GuiCommonAttributeInterface(factory, attribute), name(std::move(name)) {}
    std::string getName() const override { return name; }
    qardata::DataSet* getData(bool) const override { return makeSheet ? makeSheet() : nullptr; }

    std::string name;
    SheetMaker makeSheet;
};

// The host's two managers, recording every call the find engine makes.
class GeometryManager : public GuiCommonGeometryManagerInterface {
public:
    void buildModel() override { ++builds; }
    void selectNodes(const std::list<GuiInterface*>& nodes, std::list<GuiInterface*>) override {
        // Replaces the earlier selection, so the vector shows the latest call alone. The separate
        // selectedList, which getSelectedNodes returns, is not changed here.
        selected.assign(nodes.begin(), nodes.end());
        log.push_back("select");
    }
    void clearSelection() override {
        selected.clear();
        log.push_back("clear");
    }
    // Appends and is not emptied between finds, so counts add up over several finds with one
    // manager.
    void expandNode(GuiInterface* node) override { expanded.push_back(node); }
    void markLeafResults(const std::list<GuiInterface*>& nodes) override {
        leafResults.assign(nodes.begin(), nodes.end());
        log.push_back("leaves");
    }
    const std::list<GuiInterface*>& getSelectedNodes() const override { return selectedList; }
    GuiInterface* getRootNode() override { return root; }
    void filterApplied() override { log.push_back("applied"); }
    void filterRemoved() override { log.push_back("removed"); }
    // Records the call, then passes it to the base class, because tests read the flag back from
    // the node as well.
    void setHiddenByFilter(GuiInterface* node, bool hidden) override {
        hiddenCalls.emplace_back(node, hidden);
        GuiCommonGeometryManagerInterface::setHiddenByFilter(node, hidden);
    }

    GuiInterface* root = nullptr;
    int builds = 0;
    std::vector<GuiInterface*> selected;
    std::vector<GuiInterface*> expanded;
    std::vector<GuiInterface*> leafResults;
    std::vector<std::pair<GuiInterface*, bool>> hiddenCalls;
    std::vector<std::string> log;
    std::list<GuiInterface*> selectedList;
};

class AttributeManager : public GuiCommonAttributeManagerInterface {
public:
    // Ignores the type asked for: one entry in the list is enough for a true answer.
    bool hasAttributes(GuiAttributeInterfaceType) override { return !all.empty(); }
    // Appends to the caller's list and passes null entries on as they are.
    void getAllAttributes(std::list<GuiInterface*>& nodes) override { nodes.insert(nodes.end(), all.begin(), all.end()); }
    void getAttributes(GuiAttributeInterfaceType type, std::list<GuiInterface*>& nodes) override {
        // The cast of a null entry gives null, so such entries drop out here, as do nodes of
        // another class.
        for (GuiInterface* n : all)
            if (auto* a = dynamic_cast<GuiCommonAttributeInterface*>(n))
                if (a->getGuiAttributeInterfaceType() == type)
                    nodes.push_back(n);
    }
    void selectNodes(const std::list<GuiInterface*>& nodes, bool) override {
        selected.assign(nodes.begin(), nodes.end());
        log.push_back("select");
    }
    void filterApplied() override { log.push_back("applied"); }
    void filterRemoved() override { log.push_back("removed"); }
    void setHiddenByFilter(GuiInterface* node, bool hidden) override {
        hiddenCalls.emplace_back(node, hidden);
        GuiCommonAttributeManagerInterface::setHiddenByFilter(node, hidden);
    }
    void prepareResults() override { log.push_back("prepare"); }

    std::vector<GuiInterface*> all;
    std::vector<GuiInterface*> selected;
    std::vector<std::pair<GuiInterface*, bool>> hiddenCalls;
    std::vector<std::string> log;
};

// Owns both managers and the notifier and gives out their addresses, so it must outlive the find
// manager built on it.
class Model : public FindModelInterface {
public:
    GuiCommonGeometryManagerInterface* getGeometryManager() override { return &geometry; }
    GuiCommonAttributeManagerInterface* getAttributeManager() override { return &attributes; }
    AttributeNotifierInterface* getAttributeNotifierInterface() override { return &notifier; }

    GeometryManager geometry;
    AttributeManager attributes;
    ResolvingNotifier notifier;
};

// A query that owns the criteria it is given.
struct OwnedQuery {
    // Declared before the query, so the criteria are destroyed after the query that points to
    // them.
    std::vector<std::unique_ptr<QueryConstraint>> owned;
    FindQuery query;
    void add(QueryConstraint* c) {
        owned.emplace_back(c);
        query.addConstraint(c);
    }
};

// Keeps a copy of each state in order of arrival. The last one is the current state, and an
// unchanged size shows that a call told the listener nothing.
class StateRecorder : public GuiCommonFindNotifierInterface {
public:
    void onFindStateChanged(const FindState& state) override { states.push_back(state); }
    std::vector<FindState> states;
};

} // namespace findtest

#endif
