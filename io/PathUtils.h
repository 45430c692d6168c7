#ifndef QARCORE_IO_PATHUTILS_H
#define QARCORE_IO_PATHUTILS_H

#include <cstddef>

// Small text helpers of the file code. All work in place on the caller's
// buffer and never write past the length they are given.

// Replaces every backslash among the first `length` characters by '/', the
// form every path of the file object takes.
void toForwardSlashes(char* path, size_t length);
// Replaces every '/' among the first `length` characters by a backslash, for
// texts that must carry the backslash form (stored files, messages).
void toBackslashes(char* path, size_t length);
// Upper-cases the zero-terminated text with the C locale's per-character
// conversion; returns text.
char* toUpperCase(char* text);
// Compares two texts without regard to case, bytes taken as unsigned:
// 0 equal, -1 first sorts before second, 1 after. Null sorts before any text.
int compareNoCase(const char* first, const char* second);
// Ends the text after the last character among its first `length` that is
// not a blank (' '); a text of blanks becomes empty. Tabs count as text.
// Stops at the terminator when it comes before `length`.
void trimTrailingBlanks(char* text, size_t length);
// Suspends the calling thread; returns 0.
int sleepMilliseconds(unsigned milliseconds);

#endif
