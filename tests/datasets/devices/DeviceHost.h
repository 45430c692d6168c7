#ifndef QARCORE_TESTS_DATASETS_DEVICES_DEVICEHOST_H
#define QARCORE_TESTS_DATASETS_DEVICES_DEVICEHOST_H

#include "tests/datasets/HostNotifier.h"

#include <vector>

// The host as the device sheets ask it: whether the model solves
// concentrations (and which), and the solution type; it counts the
// concentration questions.
class DeviceHost : public HostNotifier {
public:
    bool hasConcentrations() override
    {
        ++concentrationQuestions;
        return concentrations;
    }
    void getActiveConcentrations(std::vector<unsigned>& out) override { out = activeConcentrations; }
    int getSolutionType() override { return 0; }

    bool concentrations = false;
    std::vector<unsigned> activeConcentrations;
    int concentrationQuestions = 0;
};

#endif
