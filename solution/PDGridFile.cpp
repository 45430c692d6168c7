/*
 * Stores a single grid in one kind of file and a list of time grids in another. Both kinds start
 * with status 0, and their readers refuse until it has become non-zero. Writing asks the parent
 * directory first; if that declines, nothing is opened, so each writer tests the handle before
 * using it. A write also refreshes the counts the node keeps: cells from the grid in memory, steps
 * from the file read back.
 */
#include "solution/PDGridFile.h"

#include "grid/PRJGrid.h"
#include "grid/PRJGridList.h"
#include "io/SysFile.h"
#include "platform/System.h"
#include "solution/PDDirectory.h"

#include <cstring>
#include <ctime>

namespace {

// Retries come on top of the first attempt, so the file is tried 11 times at most.
constexpr int kEmptyReadRetries = 10;

// Both grid kinds make their file without asking the parent directory.
int createGridFile(PDFile& node) {
    // Unlike PDFile::create, this only returns the outcome and leaves the node's status alone.
    SysFile* f = node.file();
    if (!f) return 0;
    f->create(0, static_cast<int>(node.textFlag()));
    return f->exists() ? 1 : 0;
}

bool readsAsGridFile(PDFile& node) {
    SysFile* f = node.file();
    return f && f->exists() && node.status() != 0;
}

// Opens the file for rewriting when the directory lets it be written.
void openForGridWrite(PDFile& node) {
    if (node.parent() && node.parent()->isWritable()) node.openForRewrite();
}

std::unique_ptr<PRJGridList> timeGridFrom(SysFile& file) {
    return std::make_unique<PRJGridList>(&file, 0u, 1, false);
}

}  // namespace

// ---- PDGridFile ----------------------------------------------------------

PDGridFile::PDGridFile(const char* name, int access) : PDFile(name, access, 1) { setStatus(0); }

PDGridFile::~PDGridFile() = default;

int PDGridFile::create() { return createGridFile(*this); }

int PDGridFile::build() { return buildByRule(); }

std::unique_ptr<PRJGrid> PDGridFile::read(const unsigned& pointSelection, int hasFlagsLine) {
    if (!readsAsGridFile(*this)) return nullptr;
    SysFile* f = file();
    // A grid read from a file that never opened would be an empty grid
    // passed off as the stored one.
    if (!f->open(0, static_cast<int>(textFlag()))) return nullptr;
    auto grid = std::make_unique<PRJGrid>(*f, pointSelection, nullptr, hasFlagsLine);
    f->close();
    return grid;
}

int PDGridFile::write(PRJGrid* grid) {
    if (access() == 1 || !grid) return 0;
    SysFile* f = file();
    if (!f) return 0;
    openForGridWrite(*this);
    const int result = f->isOpen() && grid->writeGridFile(*f) ? 1 : 0;
    f->close();
    // These counts come from the grid passed in, not from the file.
    cellsX_ = static_cast<unsigned>(grid->numCellsX(true));
    cellsY_ = static_cast<unsigned>(grid->numCellsY(true));
    cellsZ_ = static_cast<unsigned>(grid->numCellsZ(true));
    return result;
}

// ---- PDTransGridFile -------------------------------------------------------

PDTransGridFile::PDTransGridFile(const char* name, int access) : PDFile(name, access, 1) { setStatus(0); }

PDTransGridFile::~PDTransGridFile() = default;

int PDTransGridFile::create() { return createGridFile(*this); }

int PDTransGridFile::build() { return buildByRule(); }

std::unique_ptr<PRJGridList> PDTransGridFile::read() {
    if (!readsAsGridFile(*this)) return nullptr;
    SysFile* f = file();
    const int text = static_cast<int>(textFlag());
    bool hasContent = false;
    // Ends at the first attempt that yields a line; a failed open uses up an attempt just as an
    // empty file does.
    for (int attempt = 0; attempt <= kEmptyReadRetries && !hasContent; ++attempt) {
        if (attempt > 0) f->close();
        if (!f->open(0, text)) continue;
        std::unique_ptr<char[]> line(f->readWholeLine());
        hasContent = line != nullptr;
    }
    std::unique_ptr<PRJGridList> list;
    // The probe has consumed the first line, so without the rewind the list would be read from the
    // second one.
    if (hasContent && f->rewind()) list = timeGridFrom(*f);
    f->close();
    return list;
}

void PDTransGridFile::write(PRJGridList* list) {
    if (access() == 1) return;
    SysFile* f = file();
    if (!f) return;
    openForGridWrite(*this);
    if (list && f->isOpen()) list->write(*f);
    if (!f->close()) {
        setStatus(0);
        return;
    }
    // Reopened for reading after the close, so the step count reflects what the file really holds.
    if (!f->open(0, static_cast<int>(textFlag()))) return;
    std::unique_ptr<PRJGridList> back = timeGridFrom(*f);
    if (!f->close()) setStatus(0);
    // Steps lie between entries: 5 entries make 4 steps, and an empty list gives -1.
    stepCount_ = static_cast<int>(back->numEntries()) - 1;
}

std::string PDTransGridFile::timeText(std::int64_t time) {
    std::string text = "Time unknown";
    // Only -1 stands for an unknown time; 0 is converted like any other value.
    if (time == -1) return text;
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local;
    if (!::localtime_r(&t, &local)) return text;
    char buffer[256];
    platform::ClassicNumberScope classic;
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%d-%b %H:%M:%S", &local);
    // With a three-letter month the text has 15 characters, as in "05-Mar 14:07:09". Anything
    // shorter, including the 0 strftime returns when the buffer is too small, keeps "Time
    // unknown".
    if (n >= 15) text.assign(buffer, n);
    return text;
}
