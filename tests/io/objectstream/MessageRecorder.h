#ifndef QARCORE_TESTS_IO_OBJECTSTREAM_MESSAGERECORDER_H
#define QARCORE_TESTS_IO_OBJECTSTREAM_MESSAGERECORDER_H

#include "io/MessageHandler.h"
#include "io/Messenger.h"

#include <string>
#include <tuple>
#include <vector>

// Installs itself as the message handler for its lifetime and keeps every
// message as (group, level, number, text).
class MessageRecorder : public MessageHandler {
public:
    struct Entry {
        int group;
        int level;
        int number;
        std::string text;
        bool operator==(const Entry& o) const {
            return std::tie(group, level, number, text) == std::tie(o.group, o.level, o.number, o.text);
        }
    };

    MessageRecorder() { Messenger().setHandler(this); }
    ~MessageRecorder() override { Messenger().setHandler(nullptr); }

    void message(int group, int level, int number) override {
        entries.push_back({group, level, number, ""});
        noTextForm.push_back({group, level, number, ""});
    }
    void message(int group, int level, int number, std::wstring text) override {
        entries.push_back({group, level, number, std::string(text.begin(), text.end())});
    }
    void message(int group, int level, int number, const char* text) override {
        entries.push_back({group, level, number, text ? text : ""});
        if (!text)
            nullText.push_back({group, level, number, ""});
    }

    bool has(int group, int level, int number, const std::string& text) const {
        for (const Entry& e : entries)
            if (e == Entry{group, level, number, text})
                return true;
        return false;
    }

    // True when the message reached the narrow form, the one every handler
    // implements, with a null text.
    bool hasNullText(int group, int level, int number) const {
        for (const Entry& e : nullText)
            if (e == Entry{group, level, number, ""})
                return true;
        return false;
    }

    std::vector<Entry> entries;
    // The messages that came through the narrow form with a null text, and
    // those that came through the no-text form.
    std::vector<Entry> nullText;
    std::vector<Entry> noTextForm;
};

#endif
