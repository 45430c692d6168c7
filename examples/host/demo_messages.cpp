/*
 * Sends three messages through one Messenger: with plain text, with numbers alone and with a wide
 * string.
 */
#include "DemoStep.h"

#include "io/Messenger.h"

#include <cstdio>

static DemoStep messages(10, "Messages reach the host's handler", [] {
    Messenger m;
    m.message(1000, 3, 999, "A note from the library.");
    m.messageNoText(4000, 2, 3);
    m.messageString(0, 1, 7, L"Unit config file");
    return 0;
});
