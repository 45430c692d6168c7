/*
 * Writes each observer callback as a short text into one shared list, so a test can compare which
 * calls came and in what order. Payloads are mostly dropped: a patch pointer or model record
 * leaves only a word, while names and times become part of the text.
 */
#ifndef QARCORE_TESTS_DATASETS_TRANSIENT_RECORDINGTRANSIENTNOTIFIER_H
#define QARCORE_TESTS_DATASETS_TRANSIENT_RECORDINGTRANSIENTNOTIFIER_H

#include "properties/TransientSolutionNotifier.h"

#include <string>
#include <vector>

// The host's transient observer as the records meet it: one line per call.
class RecordingTransientNotifier : public TransientSolutionNotifier {
public:
    void modelDataChanged(const ModelDataRecord&) override { calls.push_back("model"); }
    void transientControlChanged(const TransientControlRecord& r) override
    {
        calls.push_back("control");
        // Overwritten by each call, so it holds the latest record only.
        lastControl = r;
    }
    void timePatchRemoved(const ReferenceIdentity& identity) override
    {
        calls.push_back(std::string("removed ") + identity.name);
    }
    void timePatchChanged(PRJTimePatch*) override { calls.push_back("changed"); }
    void timePatchAdded(PRJTimePatch*) override { calls.push_back("added"); }
    // std::to_string prints six decimals, so 2 is recorded as "+2.000000".
    void saveTimeAdded(float t) override { calls.push_back("+" + std::to_string(t)); }
    void saveTimeRemoved(float t) override { calls.push_back("-" + std::to_string(t)); }

    std::vector<std::string> calls;
    TransientControlRecord lastControl;
};

#endif
