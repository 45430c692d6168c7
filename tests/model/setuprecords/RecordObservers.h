/*
 * Test doubles that take the host's place and write down what the model objects tell it. A test
 * hands one to the code it exercises and afterwards reads the public members. In the set-up
 * observer the list of calls grows in order, while each record member keeps just the latest value,
 * so a second call of one kind replaces the first one's record.
 */
#ifndef QARCORE_TESTS_MODEL_SETUPRECORDS_RECORDOBSERVERS_H
#define QARCORE_TESTS_MODEL_SETUPRECORDS_RECORDOBSERVERS_H

#include <string>
#include <vector>

#include "properties/ModelSetupNotifier.h"
#include "properties/TransientSolutionNotifier.h"

// The host's set-up observer, keeping each call and the record it got.
struct SetupCalls : ModelSetupNotifier {
    std::vector<std::string> calls;
    ModelDataRecord modelData;
    GravityRecord gravity;
    GlobalSettingsRecord global;
    TurbulenceRecord turbulence;
    void modelDataChanged(const ModelDataRecord& r) override {
        calls.push_back("model");
        modelData = r;
    }
    void gravityChanged(const GravityRecord& r) override {
        calls.push_back("gravity");
        gravity = r;
    }
    void globalSettingsChanged(const GlobalSettingsRecord& r) override {
        calls.push_back("global");
        global = r;
    }
    void turbulenceChanged(const TurbulenceRecord& r) override {
        calls.push_back("turbulence");
        turbulence = r;
    }
};

// The host's transient observer, keeping the names of removed patches.
struct TransientCalls : TransientSolutionNotifier {
    std::vector<std::string> removed;
    int other = 0;
    void modelDataChanged(const ModelDataRecord&) override { ++other; }
    void transientControlChanged(const TransientControlRecord&) override { ++other; }
    // The name is copied into a string of its own, so it can be read after the identity is gone.
    void timePatchRemoved(const ReferenceIdentity& identity) override { removed.emplace_back(identity.name); }
    void timePatchChanged(PRJTimePatch*) override { ++other; }
    void timePatchAdded(PRJTimePatch*) override { ++other; }
    void saveTimeAdded(float) override { ++other; }
    void saveTimeRemoved(float) override { ++other; }
};

#endif
