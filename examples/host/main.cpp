// The example host: plays the part of the graphical front end. It installs
// a message handler that prints every message, then runs each demo step.
#include "DemoStep.h"

#include "io/MessageHandler.h"
#include "io/Messenger.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// One registered demo: order sets its place in the run, and run returns 0 for success or a code
// that main prints.
struct Step {
    int order;
    std::string title;
    std::function<int()> run;
};

// The list is a local static, so it is created on first use. DemoStep objects in other source
// files register before main, in an order across files that C++ does not fix.
std::vector<Step>& steps() {
    static std::vector<Step> all;
    return all;
}

class PrintingHandler : public MessageHandler {
public:
    void message(int g, int l, int n) override { std::printf("  [message %d/%d/%d]\n", g, l, n); }
    void message(int g, int l, int n, std::wstring t) override {
        std::printf("  [message %d/%d/%d] %ls\n", g, l, n, t.c_str());
    }
    // A null text is replaced, as printing it with %s would be undefined.
    void message(int g, int l, int n, const char* t) override {
        std::printf("  [message %d/%d/%d] %s\n", g, l, n, t ? t : "(no text)");
    }
};

}  // namespace

// Only stores the step; nothing runs until main has installed its handler.
DemoStep::DemoStep(int order, std::string title, std::function<int()> run) {
    steps().push_back({order, std::move(title), std::move(run)});
}

int main() {
    PrintingHandler handler;
    Messenger().setHandler(&handler);
    std::printf("qarcore example host\n");
    // Sorting removes the dependence on registration order; steps with equal numbers keep the
    // order they registered in.
    std::stable_sort(steps().begin(), steps().end(),
                     [](const Step& a, const Step& b) { return a.order < b.order; });
    int failures = 0;
    for (const Step& s : steps()) {
        std::printf("\n== %s ==\n", s.title.c_str());
        int rc = s.run();
        // A failure is counted and the remaining steps still run; the exit code is 1 if there was
        // one.
        if (rc != 0) {
            std::printf("  step failed (%d)\n", rc);
            ++failures;
        }
    }
    // handler is a local of main, so it is detached before it goes out of scope.
    Messenger().setHandler(nullptr);
    std::printf("\n%zu steps, %d failed\n", steps().size(), failures);
    return failures == 0 ? 0 : 1;
}
