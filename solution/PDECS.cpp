/*
 * Creates the file nodes of the export and moves records between structs and text lines. A writer
 * formats one line and hands it to printLine; a reader lets nextFields split one line into fields_
 * and converts the fields by position, so the column order of a writer and its reader must change
 * together. build has to run first, since it creates the nodes, and openTable must come before
 * record calls, which refuse a closed table. fields_ is shared by the readers and readSummary, so
 * each line read replaces the one before.
 */
#include "solution/PDECS.h"

#include "config/ProductConfig.h"
#include "io/SysFile.h"
#include "model/attributes/PRJAmbientP.h"
#include "model/attributes/PRJSurfExchP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/entity/PRJEntity.h"
#include "platform/System.h"
#include "solution/PDError.h"
#include "solution/PDFile.h"
#include "solution/TextLines.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kSerialTextLength = 32;
// Stands in for a null name, because an empty field would be lost between two commas and shift the
// columns after it. keepName turns it back into null.
const char kNoName[] = "NULL:";

void appendf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
// One call adds at most 127 characters: vsnprintf returns the length the full text would have had,
// so the min keeps the append within what the buffer really holds. Lists of open length are
// therefore added one number per call, as in writeCell.
void appendf(std::string& out, const char* format, ...) {
    char buffer[128];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n > 0) out.append(buffer, std::min<std::size_t>(static_cast<std::size_t>(n), sizeof buffer - 1));
}

std::string serialText(const qarserial& serial) {
    // One place more than the 32 characters of a serial, for the terminator.
    char text[kSerialTextLength + 1];
    serial.toChars(text);
    return text;
}

// A name the tables can carry back: no separator, no line end, at most 16
// characters. Null stands for "none".
bool carriable(const char* name) {
    return !name || (std::strlen(name) <= PDECS::kMaxName && !std::strpbrk(name, ",\n\r"));
}

// Text without a leading number converts to 0 rather than failing, so the readers detect missing
// fields but not malformed ones. atof also follows the decimal sign of the current locale, which
// is why the readers hold a ClassicNumberScope while converting.
std::int32_t toInt(const std::string& field) { return static_cast<std::int32_t>(std::atoi(field.c_str())); }
double toNumber(const std::string& field) { return std::atof(field.c_str()); }

}  // namespace

PDECS::PDECS(int access) : PDDirectory("ECS", access, -1) {}

PDECS::~PDECS() = default;

// A PDError from create is recorded instead of passed on, and the file nodes are made all the
// same, so the table pointers are set even when the directory is not there. The answer tells only
// whether the directory was made or found.
int PDECS::build() {
    int built = 0;
    try {
        built = create();
    } catch (const PDError& e) {
        recordError(e, "build");
    }
    setStatus(built);
    internalFaces_ = createFile("internalfaces", 2);
    boundaryFaces_ = createFile("boundaryfaces", 2);
    cells_ = createFile("cells", 2);
    vertices_ = createFile("vertices", 2);
    volumeProperties_ = createFile("volumeproperties", 2);
    surfaceData_ = createFile("surfacedata", 2);
    startConductivity_ = createFile("startconductivity", 0);
    endConductivity_ = createFile("endconductivity", 0);
    startTemperature_ = createFile("starttemperature", 0);
    endTemperature_ = createFile("endtemperature", 0);
    surfaceTemperature_ = createFile("surfacetemperature", 0);
    summaryFile_ = createFile("summary", 2);
    ambients_ = createFile("ambients", 2);
    // Made directly instead of through createFile, which would pass on this object's access; the
    // lock file gets access 0 whatever that is.
    lock_ = new PDFile("access.lck", 0, 0);
    appendChild(lock_);
    lock_->build();
    if (SysFile* f = lock_->file()) {
        // An empty lock file is given one byte, so that the first byte, which serves as the lock,
        // exists. A file that already has content is opened and closed unchanged.
        const std::int64_t size = f->size();
        if (lock_->openForAppend()) {
            if (size < 1) f->write("A", 1);
            f->close();
        }
    }
    if (exists()) readSummary();
    if (summaryFile_->hasFile()) summaryFile_->file()->close();
    return built;
}

// ---- tables ----------------------------------------------------------------

bool PDECS::writeHeaderLine(PDFile* table) {
    // Puts one line starting with '#' at the top of a table. openTable and readSummary skip the
    // first line without looking at it, so a file written without this line would lose its first
    // record.
    std::string product, version;
    ProductConfig::instance().getProductName(product);
    ProductConfig::instance().getProductVersion(version);
    return table->file()->printf("#%s V1.0 %s %s ASCII\n", table->fileName(), product.c_str(), version.c_str());
}

// Mode 0 opens for reading, 1 starts the table afresh and any other value appends. With access 1
// the writing modes are refused with error 203 before the disk is touched.
int PDECS::openTable(PDFile* table, int mode) {
    if (!table) return 0;
    if (mode != 0 && access() == 1) {
        setError(203, path());
        return 0;
    }
    if (!exists()) return 0;
    if (!table->hasFile()) return 1;
    SysFile* f = table->file();
    if (mode == 0) {
        if (!f->exists() || !table->openForRead()) return 0;
        std::string header;
        bool overlong;
        // The result of skipping the header is not checked: an empty file still opens, and the
        // first read then reports the end.
        textlines::next(*f, header, kMaxLine, overlong);
        return 1;
    }
    if (mode == 1) {
        // The old file is removed first, so none of its records can remain. Success is judged by
        // isOpen afterwards, not by the rewrite call.
        f->remove();
        table->openForRewrite();
        if (!f->isOpen()) return 0;
        writeHeaderLine(table);
        return 1;
    }
    // Appending to a missing table begins it with a header; an existing one already has its header
    // and gets no second.
    if (!f->exists()) {
        table->openForRewrite();
        if (!f->isOpen()) return 0;
        writeHeaderLine(table);
        return 1;
    }
    return table->openForAppend() ? 1 : 0;
}

void PDECS::closeTable(PDFile* table) {
    if (table && table->hasFile()) table->file()->close();
}

// The one way out for the record writers: a null, closed or fileless table gives false, so a
// writer called outside openTable and closeTable reports failure.
bool PDECS::printLine(PDFile* table, const std::string& line) {
    return table && table->hasFile() && table->file()->isOpen() && table->file()->putString(line.c_str());
}

bool PDECS::writeVertex(std::int32_t number, const CGVector& p) {
    // Without the classic number format a locale with a decimal comma would turn 0.5 into "0,5",
    // which reads back as two fields. The %g format keeps six significant digits, so 1234.5678 is
    // stored as 1234.57.
    platform::ClassicNumberScope classic;
    std::string line;
    appendf(line, "%d,%g,%g,%g\n", number, p.x, p.y, p.z);
    return printLine(vertices_, line);
}

// Cell 5 with vertices 1, 2, 3, 4, value 0.5 and integers 0, 0, 0, 1 becomes
// "5,4,1,2,3,4,0.5,0,0,0,1". The count comes before the vertices so that the reader can find the
// fields behind them. A null vertex array is accepted only with a count of 0.
bool PDECS::writeCell(const ECSCell& cell, std::int32_t vertexCount, const std::int32_t* vertices) {
    if (vertexCount < 0 || (vertexCount > 0 && !vertices)) return false;
    platform::ClassicNumberScope classic;
    std::string line;
    appendf(line, "%d,%d", cell.number, vertexCount);
    for (std::int32_t i = 0; i < vertexCount; ++i)
        appendf(line, ",%d", vertices[i]);
    appendf(line, ",%g,%d,%d,%d,%d\n", cell.value, cell.integers[0], cell.integers[1], cell.integers[2],
            cell.integers[3]);
    return printLine(cells_, line);
}

bool PDECS::writeInternalFace(const ECSInternalFace& f) {
    platform::ClassicNumberScope classic;
    std::string line;
    appendf(line, "%d,%d,%g,%g,%g,%g,%g,%g,%g,%g\n", f.integers[0], f.integers[1], f.numbers[0], f.numbers[1],
            f.numbers[2], f.vector.x, f.vector.y, f.vector.z, f.tail[0], f.tail[1]);
    return printLine(internalFaces_, line);
}

bool PDECS::writeBoundaryFace(const ECSBoundaryFace& f, PRJEntity* entity) {
    platform::ClassicNumberScope classic;
    std::string line;
    appendf(line, "%d,%d,%d,%d,%d,%g,%g,%g,%g,%g,%d,%d,%d,%c,", f.integers[0], f.integers[1], f.integers[2],
            f.integers[3], f.integers[4], f.numbers[0], f.numbers[1], f.vector.x, f.vector.y, f.vector.z, f.tail[0],
            f.tail[1], f.tail[2], f.flag ? 'T' : 'F');
    // Without an entity the line ends after the last comma, so readBoundaryFace finds no serial of
    // 32 characters and leaves its caller's serial alone.
    if (entity) line += serialText(entity->serial());
    line += '\n';
    return printLine(boundaryFaces_, line);
}

bool PDECS::writeVolumeProperty(const ECSVolumeProperty& v) {
    // Checked before anything is formatted, so a refused name leaves no partial line in the table.
    if (!carriable(v.name)) return false;
    platform::ClassicNumberScope classic;
    std::string line;
    appendf(line, "%d,", v.number);
    line += serialText(v.first);
    appendf(line, ",%d,%d,%g,%g,%g,%d,%g,%g,%g,%d,", v.integers[0], v.integers[1], v.numbers[0], v.numbers[1],
            v.numbers[2], v.middle, v.more[0], v.more[1], v.more[2], v.last);
    line += v.name ? v.name : kNoName;
    line += ',';
    line += serialText(v.second);
    line += '\n';
    return printLine(volumeProperties_, line);
}

// A missing surface or exchange still fills its columns: emissivity becomes 1 and the other values
// 0. Record 3 with neither, flag 0 and value 0 is written as "3,0,0,0,0,0,1,0,0".
bool PDECS::writeSurfaceData(const ECSSurfaceRecord& r) {
    const PRJSurfaceP* s = r.surface;
    const PRJSurfExchP* x = r.exchange;
    platform::ClassicNumberScope classic;
    std::string line;
    appendf(line, "%d,%g,%g,%g,%g,%g,%g,%d,%d\n", r.number, s ? double(s->getRSurfSolid()) : 0.0,
            s ? double(s->getRSurfFluid()) : 0.0, s ? double(s->getRoughnessHeight()) : 0.0,
            x ? double(x->getHTC()) : 0.0, x ? double(x->getRefTemp()) : 0.0, s ? double(s->getEmissivity()) : 1.0,
            r.flag ? 1 : 0, r.value);
    return printLine(surfaceData_, line);
}

bool PDECS::writeAmbient(std::int32_t number, const PRJAmbientP* a, const char* name1, const char* name2) {
    if (!a || !carriable(name1) || !carriable(name2)) return false;
    platform::ClassicNumberScope classic;
    std::string line;
    appendf(line, "%d,%g,%g,%g,", number, double(a->getTemperature()), double(a->getRadiantTemperature()),
            double(a->getHeatTransferCoefficient()));
    line += name1 ? name1 : kNoName;
    line += ',';
    line += name2 ? name2 : kNoName;
    line += '\n';
    return printLine(ambients_, line);
}

// Reads one line into fields_ and answers 1 only when it has at least the required number of
// fields; further ones are accepted, and the readers look at the optional ones themselves. A table
// that is not open answers 0, the same as its end.
int PDECS::nextFields(PDFile* table, std::size_t required) {
    if (!table || !table->hasFile() || !table->file()->isOpen()) return 0;
    std::string line;
    bool overlong;
    if (!textlines::next(*table->file(), line, kMaxLine, overlong)) return 0;
    if (overlong) return -1;
    textlines::splitFields(line, fields_);
    return fields_.size() >= required ? 1 : -1;
}

// Copies the name into a member string and returns a pointer into it, which holds only until the
// next record of that kind is read. A missing field or the placeholder gives null, and a longer
// name is cut to 16 characters.
const char* PDECS::keepName(std::string& storage, std::size_t field) {
    if (field >= fields_.size() || fields_[field].compare(0, 5, kNoName) == 0) return nullptr;
    storage = fields_[field].substr(0, kMaxName);
    return storage.c_str();
}

int PDECS::readVertex(std::int32_t& number, CGVector& p) {
    const int got = nextFields(vertices_, 4);
    if (got != 1) return got;
    platform::ClassicNumberScope classic;
    number = toInt(fields_[0]);
    p = CGVector(toNumber(fields_[1]), toNumber(fields_[2]), toNumber(fields_[3]));
    return 1;
}

// Serves both cell readers; a null vertexCount means the vertices are skipped, though their count
// is still needed to find what follows. The checks come before the first assignment, so a refused
// line leaves the caller's cell unchanged.
int PDECS::readCellLine(ECSCell& cell, std::int32_t* vertexCount, std::int32_t* vertices, std::int32_t capacity) {
    const int got = nextFields(cells_, 2);
    if (got != 1) return got;
    const std::int32_t n = toInt(fields_[1]);
    // The count must fit the fields of the line and, when the vertices are
    // wanted, the caller's array.
    if (n < 0 || fields_.size() < std::size_t(n) + 4) return -1;
    // A line with more vertices than the array can take is refused whole instead of being cut
    // short.
    if (vertexCount && (n > capacity || (n > 0 && !vertices))) return -1;
    platform::ClassicNumberScope classic;
    cell.number = toInt(fields_[0]);
    if (vertexCount) {
        *vertexCount = n;
        for (std::int32_t i = 0; i < n; ++i)
            vertices[i] = toInt(fields_[std::size_t(2 + i)]);
    }
    // The value stands right behind the vertices. With n = 3 they are fields 2 to 4, the value is
    // field 5 and the integers start at field 6, so at least 7 fields are needed.
    const std::size_t tail = std::size_t(2 + n);
    cell.value = toNumber(fields_[tail]);
    // Only the first of the four integers is required; those the line does not reach keep the
    // value they had in the caller's cell.
    for (std::size_t k = 0; k < 4 && tail + 1 + k < fields_.size(); ++k)
        cell.integers[k] = toInt(fields_[tail + 1 + k]);
    return 1;
}

int PDECS::readCell(ECSCell& cell, std::int32_t& vertexCount, std::int32_t* vertices, std::int32_t capacity) {
    return readCellLine(cell, &vertexCount, vertices, capacity);
}

int PDECS::readCellValues(ECSCell& cell) { return readCellLine(cell, nullptr, nullptr, 0); }

int PDECS::readInternalFace(ECSInternalFace& f) {
    const int got = nextFields(internalFaces_, 10);
    if (got != 1) return got;
    platform::ClassicNumberScope classic;
    f.integers[0] = toInt(fields_[0]);
    f.integers[1] = toInt(fields_[1]);
    for (int i = 0; i < 3; ++i)
        f.numbers[i] = toNumber(fields_[std::size_t(2 + i)]);
    f.vector = CGVector(toNumber(fields_[5]), toNumber(fields_[6]), toNumber(fields_[7]));
    f.tail[0] = toNumber(fields_[8]);
    f.tail[1] = toNumber(fields_[9]);
    return 1;
}

int PDECS::readBoundaryFace(ECSBoundaryFace& f, qarserial& serial) {
    const int got = nextFields(boundaryFaces_, 14);
    if (got != 1) return got;
    platform::ClassicNumberScope classic;
    for (int i = 0; i < 5; ++i)
        f.integers[i] = toInt(fields_[std::size_t(i)]);
    f.numbers[0] = toNumber(fields_[5]);
    f.numbers[1] = toNumber(fields_[6]);
    f.vector = CGVector(toNumber(fields_[7]), toNumber(fields_[8]), toNumber(fields_[9]));
    for (int i = 0; i < 3; ++i)
        f.tail[i] = toInt(fields_[std::size_t(10 + i)]);
    f.flag = fields_[13][0] == 'T' ? 1 : 0;
    // The length test keeps the constructor from getting anything but a full serial text.
    if (fields_.size() > 14 && fields_[14].size() == kSerialTextLength) serial = qarserial(fields_[14].c_str());
    return 1;
}

int PDECS::readVolumeProperty(ECSVolumeProperty& v) {
    // The 12 required fields reach up to last. The name and the second serial behind them may be
    // missing: the name is then null and the serial is built from an empty text.
    const int got = nextFields(volumeProperties_, 12);
    if (got != 1) return got;
    platform::ClassicNumberScope classic;
    v.number = toInt(fields_[0]);
    v.first = qarserial(fields_[1]);
    v.integers[0] = toInt(fields_[2]);
    v.integers[1] = toInt(fields_[3]);
    for (int i = 0; i < 3; ++i)
        v.numbers[i] = toNumber(fields_[std::size_t(4 + i)]);
    v.middle = toInt(fields_[7]);
    for (int i = 0; i < 3; ++i)
        v.more[i] = toNumber(fields_[std::size_t(8 + i)]);
    v.last = toInt(fields_[11]);
    v.name = keepName(volumeName_, 12);
    v.second = fields_.size() > 13 ? qarserial(fields_[13]) : qarserial(std::string());
    return 1;
}

int PDECS::readSurfaceData(ECSSurfaceValues& s) {
    const int got = nextFields(surfaceData_, 9);
    if (got != 1) return got;
    platform::ClassicNumberScope classic;
    s.number = toInt(fields_[0]);
    for (int i = 0; i < 6; ++i)
        s.values[i] = toNumber(fields_[std::size_t(1 + i)]);
    // Any number other than 1 counts as 0.
    s.flag = toInt(fields_[7]) == 1 ? 1 : 0;
    s.value = toInt(fields_[8]);
    return 1;
}

int PDECS::readAmbient(ECSAmbient& a) {
    const int got = nextFields(ambients_, 4);
    if (got != 1) return got;
    platform::ClassicNumberScope classic;
    a.number = toInt(fields_[0]);
    for (int i = 0; i < 3; ++i)
        a.values[i] = toNumber(fields_[std::size_t(1 + i)]);
    // The two names need a string each, because both pointers are handed out together and a shared
    // one would be overwritten by the second call.
    a.names[0] = keepName(ambientNames_[0], 4);
    a.names[1] = keepName(ambientNames_[1], 5);
    return 1;
}

// ---- summary ---------------------------------------------------------------

int PDECS::writeSummary(const std::int32_t numbers[8]) {
    // The numbers are taken over before any check, so summaryNumber returns the new ones even when
    // access 1 or a missing directory keeps them from the file.
    for (int i = 0; i < 8; ++i)
        summary_[i] = numbers[i];
    if (!summaryFile_) return 0;
    if (access() == 1) {
        setError(203, path());
        return 0;
    }
    SysFile* f = summaryFile_->file();
    if (exists() && f) {
        f->remove();
        summaryFile_->openForRewrite();
        if (f->isOpen()) {
            writeHeaderLine(summaryFile_);
            f->printf("%d,%d,%d,%d,%d,%d,%d,%d", summary_[0], summary_[1], summary_[2], summary_[3], summary_[4],
                      summary_[5], summary_[6], summary_[7]);
        }
    }
    return f && f->close() ? 1 : 0;
}

// Reads the second line of the file, behind the header. On any failure the numbers in memory stay
// as they were; a line with fewer than eight fields sets the rest to 0.
int PDECS::readSummary() {
    if (!summaryFile_ || !exists() || !summaryFile_->hasFile() || !summaryFile_->file()->exists()) return 0;
    if (!summaryFile_->openForRead()) return 0;
    SysFile* f = summaryFile_->file();
    std::string line;
    bool overlong;
    textlines::next(*f, line, kMaxLine, overlong);
    const bool read = textlines::next(*f, line, kMaxLine, overlong) && !overlong;
    f->close();
    if (!read) return 0;
    textlines::splitFields(line, fields_);
    for (std::size_t i = 0; i < 8; ++i)
        summary_[i] = i < fields_.size() ? toInt(fields_[i]) : 0;
    return 1;
}

int PDECS::removeTextTables() {
    PDFile* tables[] = {internalFaces_, boundaryFaces_, cells_, vertices_, volumeProperties_, surfaceData_, ambients_};
    // Nothing is removed unless all seven table nodes exist. The summary node is not among them
    // and is tested in the loop below.
    for (PDFile* t : tables)
        if (!t) return 0;
    PDFile* order[] = {internalFaces_,    boundaryFaces_, cells_,       vertices_,
                       volumeProperties_, surfaceData_,   summaryFile_, ambients_};
    int result = 0;
    for (PDFile* t : order)
        if (t && t->hasFile()) result = t->file()->remove() ? 1 : 0;
    return result;
}
