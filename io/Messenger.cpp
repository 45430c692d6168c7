/*
 * Forwards messages to one process-wide handler pointer shared by all Messenger objects, and drops
 * them while it is null. The senders differ only in the handler overload they reach, so a handler
 * set through one object serves every other.
 */
#include "io/Messenger.h"

#include "io/MessageHandler.h"

namespace {
// Process-wide and unguarded: the library runs on its caller's thread.
MessageHandler* g_handler = nullptr;
}

void Messenger::message(int group, int level, int number, const char* text) const {
    if (g_handler) g_handler->message(group, level, number, text);
}

void Messenger::messageNoText(int group, int level, int number) const {
    if (g_handler) g_handler->message(group, level, number);
}

void Messenger::messageString(int group, int level, int number, std::wstring text) const {
    if (g_handler) g_handler->message(group, level, number, std::wstring(text));
}

MessageHandler* Messenger::getHandler() const { return g_handler; }

void Messenger::setHandler(MessageHandler* handler) const { g_handler = handler; }
