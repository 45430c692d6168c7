#ifndef QARCORE_TESTS_PROPERTIES_FAKERESOLVER_H
#define QARCORE_TESTS_PROPERTIES_FAKERESOLVER_H

#include "model/attributes/PRJProperty.h"
#include "model/objects/PRJTransfObj.h"
#include "properties/AttributeNotifierInterface.h"
#include "tests/support/NullAttributeNotifier.h"
#include "properties/NodeListInterface.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// An attribute with a name, as the host's model holds them.
class NamedAttribute : public PRJProperty {
public:
    explicit NamedAttribute(const char* name) { setName(name); }
    PRJProperty* clone() const override { return new NamedAttribute(*this); }
};

class NamedGroup : public PRJEntity {
public:
    explicit NamedGroup(const char* name) { setName(name); }
};

// A placeable object of a given type code (13, a monitor point, unless
// told otherwise).
class NamedNode : public PRJTransfObj {
public:
    explicit NamedNode(const char* name, int type = 13) : type(type) { setName(name); }
    PRJTransfObj* clone() const override { return new NamedNode(*this); }
    int getObjectType() const override { return type; }
    QARDoubleBox getLocalBox() const override { return QARDoubleBox(); }
    int type;
};

// The host's resolver as a test sees it: it numbers what it offers from 1
// up, finds by number, and forgets items that the test removes, as the
// host does when the user deletes them. Every find is counted.
class FakeResolver : public NullAttributeNotifier {
public:
    void offerAttribute(unsigned kind, PRJProperty* a) {
        attributes[kind].push_back(a);
        number(a);
    }
    void offerGroup(unsigned kind, PRJEntity* g) {
        groups[kind].push_back(g);
        number(g);
    }
    void offerNode(PRJTransfObj* n) {
        nodes.push_back(n);
        number(n);
    }
    // The item is no longer offered nor found.
    void forget(const void* item) {
        for (auto& entry : attributes)
            erase(entry.second, item);
        for (auto& entry : groups)
            erase(entry.second, item);
        erase(nodes, item);
        forgotten[item] = true;
    }

    void getAttributesOfType(unsigned kind, std::vector<PRJProperty*>& out) override {
        out = attributes[kind];
    }
    void getGroupsOfType(unsigned kind, std::vector<PRJEntity*>& out) override { out = groups[kind]; }
    PRJEntity* findGroup(unsigned kind, unsigned id, std::string name) override {
        ++finds;
        lastGroupName = name;
        for (PRJEntity* g : groups[kind])
            if (numbers[g] == id)
                return g;
        return nullptr;
    }
    unsigned getGroupId(PRJEntity* g, unsigned) override { return idOf(g); }
    PRJProperty* findAttribute(unsigned kind, unsigned id) override {
        ++finds;
        for (PRJProperty* a : attributes[kind])
            if (numbers[a] == id)
                return a;
        return nullptr;
    }
    unsigned getAttributeId(PRJProperty* a) override { return idOf(a); }
    PRJTransfObj* findNode(unsigned type, unsigned id) override {
        ++finds;
        for (PRJTransfObj* n : nodes)
            if (numbers[n] == id && static_cast<unsigned>(n->getObjectType()) == type)
                return n;
        return nullptr;
    }
    unsigned getNodeId(PRJTransfObj* n) override { return idOf(n); }

    void getActiveConcentrations(std::vector<unsigned>&) override {}
    bool isThermalProduct() override { return true; }

    int finds = 0;
    std::string lastGroupName;

private:
    template <typename T>
    static void erase(std::vector<T*>& v, const void* item) {
        for (auto it = v.begin(); it != v.end();)
            it = (*it == item) ? v.erase(it) : it + 1;
    }
    void number(const void* item) {
        if (numbers.find(item) == numbers.end())
            numbers[item] = static_cast<unsigned>(numbers.size()) + 1;
    }
    // A forgotten item must never be handed back to the host.
    unsigned idOf(const void* item) {
        if (forgotten.count(item) != 0)
            ++staleLookups;
        auto found = numbers.find(item);
        return found != numbers.end() ? found->second : 0;
    }

public:
    int staleLookups = 0;

private:
    std::map<unsigned, std::vector<PRJProperty*>> attributes;
    std::map<unsigned, std::vector<PRJEntity*>> groups;

public:
    std::vector<PRJTransfObj*> nodes;

private:
    std::map<const void*, unsigned> numbers;
    std::map<const void*, bool> forgotten;
};

// The host's node provider: lists the resolver's nodes of a type.
class FakeNodeList : public NodeListInterface {
public:
    explicit FakeNodeList(FakeResolver& resolver) : resolver(resolver) {}
    void getNodesOfType(unsigned type, std::vector<PRJTransfObj*>& out) override {
        for (PRJTransfObj* n : resolver.nodes)
            if (static_cast<unsigned>(n->getObjectType()) == type)
                out.push_back(n);
        out.insert(out.end(), extra.begin(), extra.end());
    }
    // The host knows its nodes by the serials they hand out (getSerial).
    PRJTransfObj* findNodeBySerial(const qarserial& serial) override {
        for (PRJTransfObj* n : resolver.nodes) {
            qarserial own;
            if (n->getSerial(own) == serial)
                return n;
        }
        return nullptr;
    }
    AttributeNotifierInterface* getResolver() override { return &resolver; }
    FakeResolver& resolver;
    // Listed after the resolver's nodes (a host may list nulls).
    std::vector<PRJTransfObj*> extra;
};

#endif
