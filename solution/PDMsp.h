#ifndef QARCORE_SOLUTION_PDMSP_H
#define QARCORE_SOLUTION_PDMSP_H

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "solution/PDDirectory.h"

class PDFile;
class PDGridFile;
class PDSerialMapFile;
class PRJGrid;
class PSDArray;
class PSDField;
class PSDFieldCache;
class PSDFaceMap;
class SysFile;

// The stored value range of one variable of a solution part.
class PDVariableRange {
public:
    PDVariableRange() = default;
    PDVariableRange(std::int32_t id, double maximum, double minimum) : id_(id), maximum_(maximum), minimum_(minimum) {}

    std::int32_t id() const { return id_; }
    double maximum() const { return maximum_; }
    double minimum() const { return minimum_; }
    // 1 with the range when the id is this record's, else 0.
    int get(std::int32_t id, double& minimum, double& maximum) const;
    bool operator==(const PDVariableRange& other) const { return id_ == other.id_; }
    // Same id and both bounds equal within the library's relative tolerance.
    bool nearlyEquals(const PDVariableRange& other) const;

private:
    std::int32_t id_ = 0;
    double maximum_ = 0;
    double minimum_ = 0;
};

// The directory of one grid domain of a solution, named "msp_<grid id>".
// It holds the domain's grid file, the header "catalog" (cell counts and
// the value ranges of the stored variables), the geometry fields with the
// serial map, the start and end snapshots of the result fields, the surface
// fields and a scratch directory.
//
// A part may have a parent part (the same part of a base solution). Such a
// part keeps only its header, its end snapshot and its surface directory;
// grid, serial map, geometry and start data are those of the chain's top
// part (the first part upwards without a parent part), which also holds
// the cell counts and the cached grid.
class PDMsp : public PDDirectory {
public:
    // The band of grid-id values that marks a cell as taken by a band.
    static constexpr float kBandLow = 10.0f;
    static constexpr float kBandHigh = 12.0f;
    // Header lines longer than this are skipped whole.
    static constexpr unsigned kMaxHeaderLine = 4096;

    PDMsp(unsigned index, int access, PDMsp* parentPart);
    ~PDMsp() override;

    int build() override;
    int purgeResults() override;
    void writeHeader() override;
    void readHeader() override;

    // ---- the part and its chain ----
    PDMsp* parentPart() const { return parentPart_; }
    PDMsp* topPart();
    int cellCountX();
    int cellCountY();
    int cellCountZ();
    int timeStepCount();
    int variablesValue(int which) const { return which == 0 ? variables_[0] : variables_[1]; }
    int inUse() const { return inUse_; }
    void setInUse(int mark) { inUse_ = mark; }
    PDGridFile* gridFile() const { return gridFile_; }
    PDFile* catalog() const { return catalog_; }
    PDSerialMapFile* serialMap() const { return serialMap_; }
    PDDirectory* geometryDirectory();
    PDDirectory* startDirectory();
    PDDirectory* endDirectory() const { return end_; }
    PDDirectory* surfaceDirectory() const { return surface_; }
    // The part's grid-id field, handed over by the solution directory.
    void setAttachedField(PSDField* field);
    PSDField* attachedField() const { return attachedField_.get(); }

    // ---- grid ----
    PRJGrid* grid();
    PRJGrid* reloadGrid();
    // A new grid from the file; with update 1 it also sets the counts.
    std::unique_ptr<PRJGrid> loadGrid(int update);
    // Writes the grid into the top part's grid file; 0 when any part of the
    // chain may not be written. The caller keeps its grid object.
    int storeGrid(PRJGrid* grid);
    SysFile* openGrid(unsigned mode);
    SysFile* catalogFile();

    // ---- purges and snapshots (which: 0 start, 1 end, 2 both) ----
    int purgeSnapShot(int which);
    int purgeDirectory(const char* name);
    int hasSnapShot(int which);
    const char* tempDirectoryPath();
    // Replaces the part's contents by a saved part directory of the same
    // layout; throws PDError kinds when it cannot. The part's own directory,
    // or one inside it, is refused with PDECannotCopy before anything moves.
    int restoreFrom(const char* source, int move);

    // ---- header and ranges ----
    void readHeader(SysFile* file);
    void addRange(std::int32_t id, double minimum, double maximum);
    int getRange(std::int32_t id, double& minimum, double& maximum) const;
    std::int32_t rangeIdAt(unsigned position) const;
    void clearRanges();
    std::uint32_t rangeCount() const { return rangeCount_; }
    std::size_t rangeListLength() const { return ranges_.size(); }

    // ---- field files ----
    std::unique_ptr<PSDField> resultField(int fromEnd, const std::int32_t& id);
    // The z-plane k (from 1) of a result field, nx by ny by 1.
    std::unique_ptr<PSDField> resultPlane(const std::int32_t& id, int k, int fromEnd);
    std::unique_ptr<PSDField> resultPlaneOf(int fromEnd, const std::int32_t& id, int k);
    // Face components averaged to cell centres unless raw.
    std::unique_ptr<PSDField> cellCentredField(const std::int32_t& id, int raw, int fromEnd);
    // True when the file was written whole; a failed write keeps the old one.
    bool writeResultField(const std::int32_t& id, const PSDArray& values, int toEnd);
    const char* resultDirectoryPath(const std::int32_t& id, int fromEnd);

    std::unique_ptr<PSDField> geometryField(std::int32_t geometryId);
    PSDField* geometryField(std::int32_t geometryId, PSDFieldCache& cache);
    std::unique_ptr<PSDField> geometryFieldAt(std::int32_t index);
    PSDField* geometryFieldAt(std::int32_t index, PSDFieldCache& cache);
    bool geometryFieldLocation(std::int32_t index, std::string& name, std::string& directory);
    std::unique_ptr<PSDField> readGeometryFile(const std::string& name, const std::string& directory,
                                               std::int32_t index);
    bool writeGeometryField(std::int32_t geometryId, const PSDArray& values);
    bool writeGeometryFieldAt(std::int32_t index, const PSDArray& values);

    // ---- result operations ----
    // Derives the speed (19) from the end snapshot's velocity components.
    int computeSpeed();
    // Maps the source part's end results onto this part's grid.
    int mapResultsFrom(PDMsp* source);
    // from 0 start, 1 end, 2 end when both snapshots exist; to 1 end, else
    // start; a null source is the part itself.
    int copyResult(int from, int to, std::int32_t id, PDMsp* source);
    int copyResults(int from, int to, PDMsp* source);
    // where 0 start, else end.
    int removeResult(std::int32_t id, int where);

    // ---- face maps: "TSXhi" to "TSZlo" in the surface directory ----
    void writeFaceMap(PSDFaceMap* map);
    int readFaceMap(int kind, int face, PSDFaceMap* map);
    int hasFaceMaps(int kind);

    static const char* variableName(const std::int32_t& id);
    static std::int32_t unitClassOf(const std::int32_t& id);
    // Whether the cell (from 1) holds a value of the band; a cell outside
    // the field holds none.
    static bool isBandCode(const PSDField* field, int i, int j, int k);
    static bool isNotBandCode(const PSDField* field, int i, int j, int k);

private:
    PDDirectory* resultDirectory(int fromEnd);
    bool geometryExtents(std::int32_t geometryId, std::int64_t& nx, std::int64_t& ny, std::int64_t& nz);
    bool writeFieldInto(PDDirectory* directory, const char* name, const PSDArray& values);
    void setCountsFrom(PRJGrid& grid);
    std::unique_ptr<PRJGrid> readGridFile(unsigned pointSelection);
    int purgeStart();
    int purgeEnd();
    void refuseReadOnly();
    void restoreGridFile(const char* source, int move);
    void readHeaderLines(SysFile& file, bool& complete);

    PDGridFile* gridFile_ = nullptr;
    PDDirectory* geometry_ = nullptr;
    PDFile* catalog_ = nullptr;
    PDDirectory* surface_ = nullptr;
    PDDirectory* start_ = nullptr;
    PDDirectory* end_ = nullptr;
    PDDirectory* temp_ = nullptr;
    std::int32_t cellsX_ = 0;
    std::int32_t cellsY_ = 0;
    std::int32_t cellsZ_ = 0;
    std::int32_t timeSteps_ = 0;
    std::int32_t variables_[2] = {0, 0};
    std::uint32_t rangeCount_ = 0;
    std::list<PDVariableRange> ranges_;
    int inUse_ = 0;
    std::unique_ptr<PRJGrid> cachedGrid_;
    std::unique_ptr<PSDField> attachedField_;
    PDSerialMapFile* serialMap_ = nullptr;
    PDMsp* parentPart_;
};

#endif
