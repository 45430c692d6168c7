// The export's binary value files and its lock file.
#include "solution/PDECS.h"

#include "io/SysFile.h"
#include "solution/FaceMapFile.h"
#include "solution/HistoryWords.h"
#include "solution/PDFile.h"
#include "solution/PDLockFile.h"

#include <vector>

namespace {

// A null node gives a null file, which the read and write methods below answer with 0, so their
// callers need no check of their own.
SysFile* fileOf(PDFile* node) { return node ? node->file() : nullptr; }

}  // namespace

// ---- value files ---------------------------------------------------------------

int PDECS::readValues(SysFile* file, std::int32_t& count, float* values) {
    // On entry count is the number of values the caller expects; once the head has been read it
    // holds the number the file states, even when the answer is 0.
    if (!file || !file->exists() || !file->isReadable()) return 0;
    if (file->isOpen()) file->close();
    if (!file->open(0, 0)) return 0;
    std::uint32_t word = 0, stored = 0;
    if (!historywords::read(*file, word, false)) {
        file->close();
        return 0;
    }
    // The first word is read unswapped because it is what tells the byte order; the count and the
    // values after it are then read accordingly.
    const bool swap = historywords::differs(static_cast<std::int32_t>(word));
    if (!historywords::read(*file, stored, swap)) {
        file->close();
        return 0;
    }
    const std::int32_t expected = count;
    // Replaced before the comparison, so a caller expecting 100 values from a file that states 80
    // gets 0 back with count at 80.
    count = static_cast<std::int32_t>(stored);
    int ok = 1;
    if (count != expected || (count > 0 && !values)) {
        ok = 0;
    } else {
        for (std::int32_t i = 0; i < count; ++i) {
            // A failed value does not stop the loop, so after an answer of 0 the array may be
            // partly overwritten.
            if (!historywords::readFloat(*file, values[i], swap)) ok = 0;
        }
    }
    file->close();
    return ok;
}

int PDECS::writeValues(SysFile* file, std::int32_t count, const float* values) {
    if (!file || count < 0 || (count > 0 && !values)) return 0;
    if (file->isOpen()) file->close();
    if (!file->open(1, 0)) return 0;
    // The head goes out in this machine's own order, like the raw block of floats after it;
    // readValues does any swapping.
    bool ok = historywords::write(*file, static_cast<std::uint32_t>(historywords::ownWord()), false) &&
              historywords::write(*file, static_cast<std::uint32_t>(count), false);
    if (ok && count > 0) ok = file->write(values, sizeof(float) * static_cast<std::size_t>(count));
    // Closed even after a failed write, so the handle is released, and a failed close also makes
    // the answer 0.
    const bool closed = file->close();
    return ok && closed ? 1 : 0;
}

int PDECS::fillValues(SysFile* file, float value) {
    const std::int32_t count = summaryNumber(1);
    if (count < 0) return 0;
    const std::vector<float> values(static_cast<std::size_t>(count), value);
    return writeValues(file, count, values.data());
}

int PDECS::copyValues(SysFile* source, SysFile* destination, std::int32_t count) {
    if (count < 0) return 0;
    std::vector<float> values(static_cast<std::size_t>(count));
    // readValues overwrites its count, so it gets a copy; when it succeeds, n equals count again.
    std::int32_t n = count;
    // The source is read in full before the destination is opened, so a missing or mismatched
    // source leaves the destination as it was.
    if (!readValues(source, n, values.data())) return 0;
    return writeValues(destination, count, values.data());
}

int PDECS::readTemperatures(std::int32_t& count, float* values, int end) {
    return readValues(fileOf(end ? endTemperature_ : startTemperature_), count, values);
}

int PDECS::readConductivities(std::int32_t& count, float* values, int end) {
    return readValues(fileOf(end ? endConductivity_ : startConductivity_), count, values);
}

int PDECS::writeTemperatures(std::int32_t count, const float* values, int end) {
    return writeValues(fileOf(end ? endTemperature_ : startTemperature_), count, values);
}

int PDECS::writeConductivities(std::int32_t count, const float* values, int end) {
    return writeValues(fileOf(end ? endConductivity_ : startConductivity_), count, values);
}

void PDECS::setTemperatures(float value) {
    // With a count of zero both files stay as they are, whereas fillValues would rewrite them with
    // a head and no values.
    if (summaryNumber(1) == 0) return;
    fillValues(fileOf(startTemperature_), value);
    fillValues(fileOf(endTemperature_), value);
}

void PDECS::setConductivities(float value) {
    if (summaryNumber(1) == 0) return;
    fillValues(fileOf(startConductivity_), value);
    fillValues(fileOf(endConductivity_), value);
}

void PDECS::promoteEndValues() {
    if (summaryNumber(1) == 0) return;
    // Each copy needs the end file to state exactly the number passed here; otherwise the start
    // file keeps its old values.
    copyValues(fileOf(endTemperature_), fileOf(startTemperature_), summaryNumber(1));
    copyValues(fileOf(endConductivity_), fileOf(startConductivity_), summaryNumber(8));
}

void PDECS::removeBinaryTables() {
    for (PDFile* node : {startTemperature_, endTemperature_, surfaceTemperature_, startConductivity_, endConductivity_}) {
        // hasFile is asked first because the result of file() is used here without a null check.
        if (node && node->hasFile()) node->file()->remove();
    }
}

// ---- face-map file ---------------------------------------------------------------

int PDECS::readFaceMap(int kind, PSDFaceMap& map) {
    SysFile* f = fileOf(surfaceTemperature_);
    // Kind 7 is the only one answered, and its map lives in the surface temperature node's file.
    if (kind != 7 || !f || !f->exists() || !f->isReadable()) return 0;
    if (f->isOpen()) f->close();
    if (!f->open(0, 0)) return 0;
    facemapfile::read(*f, map, facemapfile::Layout::Export);
    f->close();
    return 1;
}

int PDECS::writeFaceMap(PSDFaceMap& map) {
    SysFile* f = fileOf(surfaceTemperature_);
    if (!f) return 0;
    if (f->isOpen()) f->close();
    if (!f->open(1, 0)) return 0;
    const bool written = facemapfile::write(*f, map, facemapfile::Layout::Export);
    // The close comes before the result is judged, so a failed write still releases the handle.
    const bool closed = f->close();
    return written && closed ? 1 : 0;
}

// ---- lock file -------------------------------------------------------------------

SysFile* PDECS::lockAccess() { return pdlock::lockFirstByte(lock_); }

void PDECS::unlockAccess(SysFile* file) { pdlock::unlockFirstByte(file); }

int PDECS::isLocked(int retries) { return pdlock::firstByteLocked(lock_, retries); }
