#ifndef QARCORE_SOLUTION_PDECS_H
#define QARCORE_SOLUTION_PDECS_H

#include <cstdint>
#include <string>
#include <vector>

#include "core/qarserial.h"
#include "core/CGVector.h"
#include "solution/PDDirectory.h"

class PDFile;
class SysFile;
class PRJAmbientP;
class PRJEntity;
class PRJSurfExchP;
class PRJSurfaceP;
class PSDFaceMap;

// The records of the export's comma-separated tables, one line each.
struct ECSCell {
    std::int32_t number = 0;
    double value = 0;
    std::int32_t integers[4] = {0, 0, 0, 0};
};

struct ECSInternalFace {
    std::int32_t integers[2] = {0, 0};
    double numbers[3] = {0, 0, 0};
    CGVector vector;
    double tail[2] = {0, 0};
};

struct ECSBoundaryFace {
    std::int32_t integers[5] = {0, 0, 0, 0, 0};
    double numbers[2] = {0, 0};
    CGVector vector;
    std::int32_t tail[3] = {0, 0, 0};
    int flag = 0;
};

struct ECSVolumeProperty {
    std::int32_t number = 0;
    qarserial first;
    std::int32_t integers[2] = {0, 0};
    double numbers[3] = {0, 0, 0};
    std::int32_t middle = 0;
    double more[3] = {0, 0, 0};
    std::int32_t last = 0;
    const char* name = nullptr;  // null: none
    qarserial second;
};

struct ECSSurfaceRecord {
    std::int32_t number = 0;
    const PRJSurfaceP* surface = nullptr;
    const PRJSurfExchP* exchange = nullptr;
    int flag = 0;
    std::int32_t value = 0;
};

struct ECSSurfaceValues {
    std::int32_t number = 0;
    // RSurfSolid, RSurfFluid, RoughnessHeight, HTC, RefTemp, Emissivity.
    double values[6] = {0, 0, 0, 0, 0, 0};
    int flag = 0;
    std::int32_t value = 0;
};

struct ECSAmbient {
    std::int32_t number = 0;
    double values[3] = {0, 0, 0};  // temperature, radiant temperature, HTC
    const char* names[2] = {nullptr, nullptr};
};

// The cell-data export "ECS": seven comma-separated tables, a summary of
// eight numbers, four binary value files, a face-map file and the lock file
// "access.lck". The tables are written and read one record (line) at a
// time by the owner of the data, between openTable and closeTable.
//
// Fields cannot be empty (runs of commas read as one separator) and cannot
// hold commas or line ends, so the writers refuse names and texts that the
// tables could not carry back, and names longer than 16 characters.
class PDECS : public PDDirectory {
public:
    static constexpr std::size_t kMaxName = 16;
    // Lines longer than this are refused whole.
    static constexpr std::size_t kMaxLine = 1 << 16;

    explicit PDECS(int access);
    ~PDECS() override;

    int build() override;

    int openTable(PDFile* table, int mode);
    void closeTable(PDFile* table);

    // Writers answer whether the line was written.
    bool writeVertex(std::int32_t number, const CGVector& point);
    bool writeCell(const ECSCell& cell, std::int32_t vertexCount, const std::int32_t* vertices);
    bool writeInternalFace(const ECSInternalFace& face);
    bool writeBoundaryFace(const ECSBoundaryFace& face, PRJEntity* entity);
    bool writeVolumeProperty(const ECSVolumeProperty& property);
    bool writeSurfaceData(const ECSSurfaceRecord& record);
    bool writeAmbient(std::int32_t number, const PRJAmbientP* ambient, const char* name1, const char* name2);

    // Readers answer 1 for a record, 0 at the end of the table and -1 for a
    // line that lacks a required field or does not fit (it is consumed).
    int readVertex(std::int32_t& number, CGVector& point);
    // The vertex numbers go into the caller's array of capacity entries.
    int readCell(ECSCell& cell, std::int32_t& vertexCount, std::int32_t* vertices, std::int32_t capacity);
    int readCellValues(ECSCell& cell);
    int readInternalFace(ECSInternalFace& face);
    // The serial is replaced only by a last field of exactly 32 characters.
    int readBoundaryFace(ECSBoundaryFace& face, qarserial& serial);
    int readVolumeProperty(ECSVolumeProperty& property);
    int readSurfaceData(ECSSurfaceValues& values);
    int readAmbient(ECSAmbient& ambient);

    int writeSummary(const std::int32_t numbers[8]);
    int readSummary();
    int removeTextTables();

    std::int32_t summaryNumber(int n) const { return n >= 1 && n <= 8 ? summary_[n - 1] : 0; }

    // ---- binary value files: a byte-order word, a count, count floats ----
    // The count is in and out: the file's count comes back; a file whose
    // count differs from the one expected reads no values. A short file
    // fails and leaves the entries it did not reach as they were.
    int readTemperatures(std::int32_t& count, float* values, int end);
    int readConductivities(std::int32_t& count, float* values, int end);
    int writeTemperatures(std::int32_t count, const float* values, int end);
    int writeConductivities(std::int32_t count, const float* values, int end);
    // Both files of the kind with summary number 1 values of one value.
    void setTemperatures(float value);
    void setConductivities(float value);
    // Copies the end values over the start values.
    void promoteEndValues();
    static int readValues(SysFile* file, std::int32_t& count, float* values);
    static int writeValues(SysFile* file, std::int32_t count, const float* values);
    // Summary number 1 values of one value.
    int fillValues(SysFile* file, float value);
    static int copyValues(SysFile* source, SysFile* destination, std::int32_t count);
    void removeBinaryTables();

    // ---- the face-map file "surfacetemperature" (kind 7 only) ----
    int readFaceMap(int kind, PSDFaceMap& map);
    int writeFaceMap(PSDFaceMap& map);

    // ---- lock: the first byte of "access.lck" ----
    SysFile* lockAccess();
    void unlockAccess(SysFile* file);
    int isLocked(int retries) override;

    PDFile* internalFaces() const { return internalFaces_; }
    PDFile* boundaryFaces() const { return boundaryFaces_; }
    PDFile* cells() const { return cells_; }
    PDFile* vertices() const { return vertices_; }
    PDFile* volumeProperties() const { return volumeProperties_; }
    PDFile* surfaceData() const { return surfaceData_; }
    PDFile* ambients() const { return ambients_; }
    PDFile* startTemperature() const { return startTemperature_; }
    PDFile* endTemperature() const { return endTemperature_; }
    PDFile* startConductivity() const { return startConductivity_; }
    PDFile* endConductivity() const { return endConductivity_; }
    PDFile* surfaceTemperature() const { return surfaceTemperature_; }
    PDFile* summary() const { return summaryFile_; }
    PDFile* lockFile() const { return lock_; }

private:
    bool writeHeaderLine(PDFile* table);
    bool printLine(PDFile* table, const std::string& line);
    // The fields of the next line; 0 at the end, -1 when overlong.
    int nextFields(PDFile* table, std::size_t required);
    const char* keepName(std::string& storage, std::size_t field);
    int readCellLine(ECSCell& cell, std::int32_t* vertexCount, std::int32_t* vertices, std::int32_t capacity);

    std::int32_t summary_[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    PDFile* internalFaces_ = nullptr;
    PDFile* boundaryFaces_ = nullptr;
    PDFile* cells_ = nullptr;
    PDFile* vertices_ = nullptr;
    PDFile* volumeProperties_ = nullptr;
    PDFile* surfaceData_ = nullptr;
    PDFile* ambients_ = nullptr;
    PDFile* startTemperature_ = nullptr;
    PDFile* endTemperature_ = nullptr;
    PDFile* startConductivity_ = nullptr;
    PDFile* endConductivity_ = nullptr;
    PDFile* surfaceTemperature_ = nullptr;
    PDFile* summaryFile_ = nullptr;
    PDFile* lock_ = nullptr;

    std::vector<std::string> fields_;
    std::string volumeName_;
    std::string ambientNames_[2];
};

#endif
