#ifndef QARHOST_DEMOSTEP_H
#define QARHOST_DEMOSTEP_H

#include <functional>
#include <string>

// One step of the example host's walk-through. Each demo_*.cpp registers
// its steps with a static DemoStep; main runs them in order of `order`.
struct DemoStep {
    DemoStep(int order, std::string title, std::function<int()> run);
};

#endif
