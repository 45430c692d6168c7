#ifndef QARCORE_IO_MESSAGEHANDLER_H
#define QARCORE_IO_MESSAGEHANDLER_H

#include <string>

// The host's message sink. The library hands every message to the one
// installed handler and never prints, stores or translates messages itself.
// The slot order is fixed: the host's derived classes rely on it.
class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    // A message without text.
    virtual void message(int group, int level, int number) = 0;
    // A message with a wide text; the handler owns its copy.
    virtual void message(int group, int level, int number, std::wstring text) = 0;
    // Not called by the library; kept so that the slots below stay in place.
    virtual void reserved() {}
    // A message with a narrow text, which may be null and is valid only
    // during the call.
    virtual void message(int group, int level, int number, const char* text) = 0;
};

#endif
