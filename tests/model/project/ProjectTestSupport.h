#ifndef QARCORE_TESTS_MODEL_PROJECT_PROJECTTESTSUPPORT_H
#define QARCORE_TESTS_MODEL_PROJECT_PROJECTTESTSUPPORT_H

#include <cstring>
#include <string>
#include <vector>

#include "io/MessageHandler.h"
#include "io/Messenger.h"
#include "model/entity/ReferenceIdentity.h"
#include "model/entity/qarserial.h"

// An identity record with the serial given in exchange order.
inline ReferenceIdentity makeIdentity(const char* name, const qarserial& exchange = qarserial(0, 0, 0, 0)) {
    ReferenceIdentity id;
    id.serial = exchange;
    std::strncpy(id.name, name, ReferenceIdentity::nameSize - 1);
    return id;
}

// The exchange-order form of an entity's serial.
template <class E>
qarserial exchangeSerialOf(const E& entity) {
    qarserial s;
    entity.getSerial(s);
    return s;
}

// Collects the messages of the library while it lives.
class MessageLog : public MessageHandler {
public:
    MessageLog() { Messenger().setHandler(this); }
    ~MessageLog() override { Messenger().setHandler(nullptr); }
    void message(int group, int level, int number) override { add(group, level, number, ""); }
    void message(int group, int level, int number, std::wstring) override { add(group, level, number, ""); }
    void message(int group, int level, int number, const char* text) override {
        add(group, level, number, text ? text : "");
    }
    std::vector<std::string> texts;
    std::vector<int> levels;

private:
    void add(int, int level, int, const std::string& text) {
        levels.push_back(level);
        texts.push_back(text);
    }
};

#endif
