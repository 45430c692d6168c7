#ifndef QARCORE_IO_PLATFORMHELPERS_H
#define QARCORE_IO_PLATFORMHELPERS_H

#include <cstdio>
#include <ctime>
#include <string>

// Small stateless helpers: the processor's architecture suffix, silencing a
// stream, time stamps of the local time, and the identity test of exchange
// records.

// 0 when the machine's architecture is known and its suffix ("64" Itanium,
// "x64" x86-64) was stored; 1 when it cannot be told; 2 when QAR_CPU_GENERIC
// is set, asking for generic code. Except on 0 the suffix is one character
// of code 0.
int getCpuArchitecture(std::string& suffix);

// Reopens the stream for writing on the null device so that everything
// written to it is discarded; null when the stream is null or cannot be
// reopened.
std::FILE* redirectToNullDevice(std::FILE* stream);

// The current local time as "YYYY-MM-DD HH:MM" (16 characters).
std::string formatTimestamp();
// The same time stamp into out, which must hold 17 bytes.
void writeTimestamp(char* out);

// True when two exchange records carry the same identity (the four words of
// bytes 0 to 15) and the same name (from byte 16, compared byte by byte; a
// name field holds at most 33 bytes with its terminator). Null records are
// never equal.
bool serialNameEquals(const void* first, const void* second);

namespace platformhelpers_detail {
// The time stamp of a given broken-down local time.
std::string formatTimestamp(const std::tm& time);
}  // namespace platformhelpers_detail

#endif
