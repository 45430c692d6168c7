/*
 * Gives the project tests their shared helpers: conversions between serials in exchange order and
 * the types that carry them, a collector for library messages and a mock of the change observer.
 * MessageLog hooks itself in when it is built and out when it is destroyed, so it has to be alive
 * before the call whose messages are wanted. The lifetimes of two logs should not overlap, because
 * there is one handler at a time.
 */
#ifndef QARCORE_TESTS_MODEL_PROJECT_PROJECTTESTSUPPORT_H
#define QARCORE_TESTS_MODEL_PROJECT_PROJECTTESTSUPPORT_H

#include <cstring>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "io/MessageHandler.h"
#include "io/Messenger.h"
#include "core/ReferenceIdentity.h"
#include "core/qarserial.h"
#include "model/project/ProjectObserver.h"

// An identity record with the serial given in exchange order.
inline ReferenceIdentity makeIdentity(const char* name, const qarserial& exchange = qarserial(0, 0, 0, 0)) {
    ReferenceIdentity id;
    id.serial = exchange;
    // Copies at most nameSize - 1 characters, so a longer name is cut and the last byte stays as
    // the constructor left it.
    std::strncpy(id.name, name, ReferenceIdentity::nameSize - 1);
    return id;
}

// The exchange-order form of an entity's serial.
template <class E>
qarserial exchangeSerialOf(const E& entity) {
    // getSerial fills its argument; the helper turns that into a value that can stand inside an
    // expression.
    qarserial s;
    entity.getSerial(s);
    return s;
}

// Collects the messages of the library while it lives.
class MessageLog : public MessageHandler {
public:
    MessageLog() { Messenger().setHandler(this); }
    // Sets no handler at all instead of the previous one, so an inner log that ends would leave an
    // outer one without messages.
    ~MessageLog() override { Messenger().setHandler(nullptr); }
    void message(int group, int level, int number) override { add(group, level, number, ""); }
    void message(int group, int level, int number, std::wstring) override { add(group, level, number, ""); }
    // A null text is stored as an empty string, since std::string cannot be built from null.
    void message(int group, int level, int number, const char* text) override {
        add(group, level, number, text ? text : "");
    }
    // Grows in step with levels: texts[i] and levels[i] belong to the same message. Messages
    // without text, or with wide text, hold their place as "".
    std::vector<std::string> texts;
    std::vector<int> levels;

private:
    void add(int, int level, int, const std::string& text) {
        levels.push_back(level);
        texts.push_back(text);
    }
};

// The host's change observer, recording the calls.
class MockObserver : public ProjectObserver {
public:
    // With override in each line, a changed signature in ProjectObserver stops the build instead
    // of leaving a mock method that is not called.
    MOCK_METHOD(void, objectAdded, (PRJTransfObj*), (override));
    MOCK_METHOD(void, objectRemoved, (PRJTransfObj*), (override));
    MOCK_METHOD(void, objectChanging, (PRJTransfObj*), (override));
    MOCK_METHOD(void, objectGeometryChanged, (PRJTransfObj*, qardata::DataChangeRecord&), (override));
    MOCK_METHOD(void, objectMoved, (PRJTransfObj*, PRJTransfObj*), (override));
    MOCK_METHOD(void, objectChanged, (PRJTransfObj*), (override));
    MOCK_METHOD(void, networkNodeRemoving, (PRJTransfObj*, std::int32_t), (override));
    MOCK_METHOD(void, networkLinksChanging, (PRJTransfObj*, const void*), (override));
    MOCK_METHOD(void, networkLinksChanged, (PRJTransfObj*), (override));
    MOCK_METHOD(void, dieSourcesRemoving, (PRJTransfObj*), (override));
    MOCK_METHOD(void, attributeAdded, (PRJProperty*), (override));
    MOCK_METHOD(void, attributeRemoving, (PRJProperty*), (override));
    MOCK_METHOD(void, attributeChanged, (PRJProperty*, qardata::DataChangeRecord&), (override));
    MOCK_METHOD(void, objectAttributesChanged, (PRJTransfObj*, qardata::DataChangeRecord&), (override));
    MOCK_METHOD(void, modelSetupChanged, (), (override));
    MOCK_METHOD(void, solverControlChanged, (), (override));
    MOCK_METHOD(void, transientSetupChanged, (std::int32_t), (override));
    MOCK_METHOD(void, varTerminatorRemoved, (const qarserial&), (override));
    MOCK_METHOD(void, gridSmoothingChanged, (), (override));
};

#endif
