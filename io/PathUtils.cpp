/*
 * Rewrites or compares text byte by byte directly in the caller's memory, without allocating; the
 * sleep call just passes through to the platform layer.
 */
#include "io/PathUtils.h"

#include "platform/System.h"

#include <cctype>
#include <cstring>

void toForwardSlashes(char* path, size_t length) {
    if (!path) return;
    for (size_t i = 0; i < length && path[i]; ++i)
        if (path[i] == '\\') path[i] = '/';
}

void toBackslashes(char* path, size_t length) {
    if (!path) return;
    for (size_t i = 0; i < length && path[i]; ++i)
        if (path[i] == '/') path[i] = '\\';
}

char* toUpperCase(char* text) {
    if (!text) return text;
    for (char* p = text; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return text;
}

int compareNoCase(const char* first, const char* second) {
    if (!first || !second) return first == second ? 0 : (first ? 1 : -1);
    // Compared character by character rather than through fixed copies, so
    // that long names are never cut and wrongly found equal.
    for (;; ++first, ++second) {
        // The inner cast matters for bytes above 127: toupper is undefined for the negative values
        // a signed char would give.
        unsigned char a = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(*first)));
        unsigned char b = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(*second)));
        // A shorter text loses at its terminator: "ab" against "ABC" compares 0 with 'C' and gives
        // -1.
        if (a != b) return a < b ? -1 : 1;
        if (!a) return 0;
    }
}

void trimTrailingBlanks(char* text, size_t length) {
    if (!text || length == 0) return;
    size_t n = ::strnlen(text, length);
    while (n > 0 && text[n - 1] == ' ') --n;
    // For "ab" followed by two blanks and length 4, n falls from 4 to 2.
    text[n] = '\0';
}

int sleepMilliseconds(unsigned milliseconds) {
    platform::sleepMilliseconds(milliseconds);
    return 0;
}
