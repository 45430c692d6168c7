#ifndef QARCORE_TESTS_PROPERTIES_FAKERESOLVER_H
#define QARCORE_TESTS_PROPERTIES_FAKERESOLVER_H

#include "model/attributes/PRJProperty.h"
#include "properties/AttributeNotifierInterface.h"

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

// The host's resolver as a test sees it: it numbers what it offers from 1
// up, finds by number, and forgets items that the test removes, as the
// host does when the user deletes them. Every find is counted.
class FakeResolver : public AttributeNotifierInterface {
public:
    void offerAttribute(unsigned kind, PRJProperty* a) {
        attributes[kind].push_back(a);
        number(a);
    }
    void offerGroup(unsigned kind, PRJEntity* g) {
        groups[kind].push_back(g);
        number(g);
    }
    // The item is no longer offered nor found.
    void forget(const void* item) {
        for (auto& entry : attributes)
            erase(entry.second, item);
        for (auto& entry : groups)
            erase(entry.second, item);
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
    PRJTransfObj* findNode(unsigned, unsigned) override { return nullptr; }
    unsigned getNodeId(PRJTransfObj*) override { return 0; }

    // Not used by properties.
    void calculateModifiedCurve(const qardata::GraphCurve*, qardata::GraphCurve*) override {}
    bool getFanOperatingPoint(double&, double&, qarserial, unsigned) override { return false; }
    void notifyAttach(PRJProperty*, PRJEntity*, unsigned, unsigned) override {}
    void notifyDetach(PRJEntity*, unsigned, unsigned, unsigned) override {}
    bool getCoolerLoad(double&, qarserial, unsigned) override { return false; }
    void groupMemberAdded(PRJEntity*, PRJEntity*, unsigned) override {}
    void groupMemberRemoved(PRJEntity*, PRJEntity*, unsigned) override {}
    void notifyAttachmentEdited(bool) override {}
    void notifyMaterialEdited() override {}
    bool getAisleGroupAvailability(bool&) override { return false; }
    bool isTurbulenceModelled() override { return false; }
    bool isTurbulentViscosityExcluded() override { return false; }
    bool isZVelocityExcluded() override { return false; }
    bool isPotentialModelled() override { return false; }
    int getSolutionType() override { return 0; }
    void junctionNodeRemoved(PRJEntity*, unsigned) override {}
    void junctionNodeAdded(PRJEntity*, unsigned, double) override {}
    void junctionPowerChanged(PRJEntity*, unsigned, double) override {}
    bool isBlockCorrectionOffered() override { return false; }
    PRJProperty* findAttributeByName(const char*, unsigned, unsigned) override { return nullptr; }
    void getUnitIndexRecord(DisplayUnitRecord&) override {}
    void getActiveConcentrations(std::vector<unsigned>&) override {}
    bool hasConcentrations() override { return false; }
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
    std::map<const void*, unsigned> numbers;
    std::map<const void*, bool> forgotten;
};

#endif
