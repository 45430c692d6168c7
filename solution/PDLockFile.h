#ifndef QARCORE_SOLUTION_PDLOCKFILE_H
#define QARCORE_SOLUTION_PDLOCKFILE_H

class PDFile;
class SysFile;

// The protocol of a lock file "access.lck" shared with the solver: one byte
// "A", whose first byte is locked without blocking by whoever has the
// directory in use. A record lock works on byte offsets, not on the stream,
// so every test and lock goes back to the start first (a file opened for
// appending stands at its end).
namespace pdlock {

// The node's file, opened for appending when closed ("A" written into an
// empty file), with its first byte locked; null when the lock was not
// obtained (a file opened here is then closed again).
SysFile* lockFirstByte(PDFile* node);
// Releases the first byte and closes the file; null is ignored.
void unlockFirstByte(SysFile* file);
// 1 when another process holds the first byte through every retry, or when
// the file cannot be opened to be tested; 0 when free or without a file.
int firstByteLocked(PDFile* node, int retries);

}  // namespace pdlock

#endif
