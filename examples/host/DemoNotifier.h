/*
 * Gives the example host neutral answers to the library's callbacks. Notices have empty bodies,
 * yes-or-no questions return false, lookups return null or 0, and calls that collect into a vector
 * empty it. The class keeps no state, so the callbacks may come in any order.
 */
#ifndef QARCORE_EXAMPLES_HOST_DEMONOTIFIER_H
#define QARCORE_EXAMPLES_HOST_DEMONOTIFIER_H

#include "core/qarserial.h"
#include "properties/AttributeNotifierInterface.h"

#include <cstdint>
#include <string>
#include <vector>

// The example host's answer to the library's callbacks: it offers nothing and
// ignores every notice. Each demo step derives from it and answers only the
// calls it shows.
class DemoNotifier : public AttributeNotifierInterface {
public:
    // The second curve stays as the caller passed it.
    void calculateModifiedCurve(const qardata::GraphCurve*, qardata::GraphCurve*) override {}
    // False comes back without the two doubles being written, so a caller has to test the result
    // before reading them. getCoolerLoad and getAisleGroupAvailability work the same way.
    bool getFanOperatingPoint(double&, double&, qarserial, unsigned) override { return false; }
    void notifyAttach(PRJProperty*, PRJEntity*, unsigned, unsigned) override {}
    void notifyDetach(PRJEntity*, unsigned, unsigned, unsigned) override {}
    bool getCoolerLoad(double&, qarserial, unsigned) override { return false; }
    // Emptied rather than left alone, so a vector that is used again cannot keep entries from an
    // earlier call.
    void getAttributesOfType(unsigned, std::vector<PRJProperty*>& out) override { out.clear(); }
    void getGroupsOfType(unsigned, std::vector<PRJEntity*>& out) override { out.clear(); }
    PRJEntity* findGroup(unsigned, unsigned, std::string) override { return nullptr; }
    // Every entity gets the same 0, so the ids given here cannot tell two groups apart; an
    // override that hands out real ids needs a findGroup to match.
    unsigned getGroupId(PRJEntity*, unsigned) override { return 0; }
    void groupMemberAdded(PRJEntity*, PRJEntity*, unsigned) override {}
    void groupMemberRemoved(PRJEntity*, PRJEntity*, unsigned) override {}
    void notifyAttachmentEdited(bool) override {}
    void notifyMaterialEdited() override {}
    PRJProperty* findAttribute(unsigned, unsigned) override { return nullptr; }
    unsigned getAttributeId(PRJProperty*) override { return 0; }
    PRJTransfObj* findNode(unsigned, unsigned) override { return nullptr; }
    unsigned getNodeId(PRJTransfObj*) override { return 0; }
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
    void transientFunctionEdited(unsigned, PRJProperty*, std::int32_t) override {}
    PRJProperty* findAttributeByName(const char*, unsigned, unsigned) override { return nullptr; }
    // The record keeps whatever the caller put in it.
    void getUnitIndexRecord(DisplayUnitRecord&) override {}
    void getActiveConcentrations(std::vector<unsigned>& out) override { out.clear(); }
    bool hasConcentrations() override { return false; }
    bool isThermalProduct() override { return false; }
};

#endif
