#ifndef QARCORE_IO_MESSAGEHANDLER_H
#define QARCORE_IO_MESSAGEHANDLER_H

#include <string>

// The host's message sink. The library hands every message to the one
// installed handler (none installed: the message is dropped) and never
// stores or translates messages. Messages never go to the terminal; a few
// diagnostics that are no messages do, by design:
// - on standard output: the sheets' debugging print() (properties and
//   groups; a value's own line goes to standard error), the line of a
//   choice or variable table handed a code it does not list, "Assembly
//   De-Activated or ignored <name>" and "PCB De-Activated <name>" when
//   such a part is switched off, a network assembly's link count when it is
//   assigned, the power-map reader's summary of each net it loads, and a
//   solution part header whose ranges disagree with its count;
// - on standard error: the grid visitors' line for an entity they have no
//   visit of their own for;
// - `PRJGrid::dumpTree` writes to the stream the caller hands it.
// A host that must keep its terminal quiet redirects those streams.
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
