#ifndef QARCORE_IO_MESSENGER_H
#define QARCORE_IO_MESSENGER_H

#include <string>

class MessageHandler;

// The one message facility of the library. A message is (group, level,
// number, text). Level 1 is an error, 2 a warning, 3 a note; number 999
// means the text is the whole message. Without an installed handler every
// message is dropped: a host that installs none never learns of a warning
// such as "localized grids overlap" or of the configuration error 4000/1/3,
// so install one (`Messenger().setHandler(&mine)`) before the first call
// into the library; examples/host/main.cpp does it first thing. The
// operations are members for the callers' sake but never read the object:
// every Messenger reaches the same handler.
class Messenger {
public:
    void message(int group, int level, int number, const char* text) const;
    void messageNoText(int group, int level, int number) const;
    void messageString(int group, int level, int number, std::wstring text) const;
    MessageHandler* getHandler() const;
    // Installs the host's handler (null uninstalls). The handler is not owned.
    void setHandler(MessageHandler* handler) const;
};

#endif
