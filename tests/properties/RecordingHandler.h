/*
 * Gathers messages from the three overloads into one list in call order, for a test to inspect
 * afterwards.
 */
#ifndef QARCORE_TESTS_PROPERTIES_RECORDINGHANDLER_H
#define QARCORE_TESTS_PROPERTIES_RECORDINGHANDLER_H

#include "io/MessageHandler.h"
#include "io/Messenger.h"

#include <string>
#include <vector>

struct Recorded {
    int group, level, number;
    std::string text;
};

// The host's message handler as a test sees it: it keeps every message.
class RecordingHandler : public MessageHandler {
public:
    void message(int g, int l, int n) override { seen.push_back({g, l, n, ""}); }
    // The wide text is dropped, so a test can check only the numbers here.
    void message(int g, int l, int n, std::wstring) override { seen.push_back({g, l, n, ""}); }
    void message(int g, int l, int n, const char* t) override {
        // A std::string must not be built from a null pointer.
        seen.push_back({g, l, n, t != nullptr ? t : ""});
    }
    std::vector<Recorded> seen;
};

#endif
