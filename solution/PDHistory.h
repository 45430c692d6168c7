#ifndef QARCORE_SOLUTION_PDHISTORY_H
#define QARCORE_SOLUTION_PDHISTORY_H

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/qarserial.h"
#include "solution/PDDirectory.h"

class PDFile;
class PDHistoryFile;
class PDMonitorFile;
class PSDArray;
class PSDCell;
class PSDHistoryTable;
class PSDIteration;
class PSDMonitor;
class PSDVariableList;
class SysFile;

// One line of the region history: a region's two values at a stored time.
struct RegionHistoryRecord {
    qarserial serial;  // the default serial of the process until read
    float time = 0;
    float first = 0;
    float second = 0;  // 0 in files of version 1
};

// A history directory of a solution: what the solver records while it runs.
// Children, in order: "status" (the text summary), "access.lck" (the lock
// shared with the solver), "points" (registered monitor points), "mask"
// (the solved variables), "residual", "monitor" and "regiont" (region
// values). The directory keeps the summary's counts, the variable list, the
// penultimate monitor temperatures and the registered points in memory.
class PDHistory : public PDDirectory {
public:
    // Variable lists longer than this are not believed: the solver knows a
    // few hundred quantities, and the length comes from a text file.
    static constexpr std::int32_t kMaxVariableListLength = 65536;
    // Summary and region lines longer than this are skipped whole.
    static constexpr std::size_t kMaxLine = 4096;

    PDHistory(const char* name, int access);
    ~PDHistory() override;

    int build() override;
    int purgeResults() override;
    void writeHeader() override;
    void readHeader() override;
    int isLocked(int retries) override;

    // ---- summary ----
    void readHeaderFrom(SysFile& file);
    std::int32_t entryCount(PDHistoryFile* node);
    void setPenultimateTemperature(const qarserial& serial, float value);
    std::pair<float, bool> penultimateTemperature(const qarserial& serial) const;

    // ---- lock: the first byte of "access.lck" ----
    SysFile* lock();
    void unlock(SysFile* file);

    // ---- variable list and "mask" ----
    void setVariableList(const PSDVariableList* list);
    void syncVariableList();
    void writeVariableList();
    int readVariableList();
    bool variableListMatchesFile();
    std::int32_t variableCount() const;
    std::int32_t variableId(std::int32_t rank) const;
    std::int32_t flaggedVariableCount() const;
    std::int32_t flaggedVariableId(std::int32_t rank) const;
    static const char* variableName(std::int32_t id);
    static std::int32_t variableUnitClass(std::int32_t id);

    // ---- residuals ----
    void appendResiduals(const PSDArray* values, const PSDIteration* iteration);
    int truncateResiduals(float time);
    std::unique_ptr<PSDHistoryTable> readResiduals();
    std::unique_ptr<PSDCell> findResiduals(const PSDIteration* iteration);
    bool hasResiduals();

    // ---- monitor points ----
    std::uint32_t pointIndex(const qarserial& serial, std::uint32_t& largest);
    int loadPoints();
    int pointSerial(std::uint32_t n, qarserial& serial);
    int checkMonitorByteOrder();
    SysFile* openMonitorForAppend();
    // True when the record reached an open monitor output.
    bool writeMonitorRecord(const qarserial& serial, const PSDArray& values, const PSDIteration& iteration);
    // Closes and forgets the output: later records need a new open.
    int closeMonitor();
    std::unique_ptr<PSDHistoryTable> monitorTable(const qarserial* serial);
    void monitorTables(std::map<qarserial, std::unique_ptr<PSDHistoryTable>>& out);
    std::unique_ptr<PSDHistoryTable> tableFromRecords(const std::vector<PSDMonitor*>& records,
                                                      std::uint32_t points);

    // ---- region history ----
    void appendRegionValues(const PSDIteration& iteration,
                            const std::map<qarserial, std::pair<float, float>>& values);
    int readRegionValues(const qarserial* filter, std::vector<RegionHistoryRecord>& out);
    int regionFileIsText();
    int regionFileVersion();
    static std::int64_t writeVersionLine(SysFile& file);
    static int readVersion(SysFile& file);
    static void writeSerial(const qarserial& serial, SysFile* file, bool swapped);
    static int readSerial(SysFile& file, qarserial& serial, bool swapped);
    static int readWord(SysFile& file, std::uint32_t& word);

    // ---- the summary's values ----
    std::int32_t iterationValue(int n) const { return n >= 1 && n <= 4 ? iterations_[n - 1] : 0; }
    void setIterationValue(int n, std::int32_t value) {
        if (n >= 1 && n <= 4) iterations_[n - 1] = value;
    }
    float timeValue(int n) const { return n >= 1 && n <= 2 ? times_[n - 1] : 0.0f; }
    void setTimeValue(int n, float value) {
        if (n >= 1 && n <= 2) times_[n - 1] = value;
    }
    std::int32_t solvedVariableCount() const { return solvedCount_; }
    std::int32_t variableListLength() const { return listLength_; }
    std::int32_t monitorPointCount() const { return monitorPoints_; }
    std::int32_t monitorEntryCount() const { return monitorEntries_; }
    std::int32_t residualEntryCount() const { return residualEntries_; }
    std::int32_t regionVersion() const { return regionVersion_; }
    const PSDVariableList* variableList() const { return list_.get(); }
    const std::map<qarserial, std::uint32_t>& pointMap() const { return points_; }
    const std::map<qarserial, float>& penultimateTemperatures() const { return penultimate_; }

    PDFile* statusNode() const { return statusNode_; }
    PDFile* lockNode() const { return lockNode_; }
    PDHistoryFile* pointsNode() const { return pointsNode_; }
    PDHistoryFile* maskNode() const { return maskNode_; }
    PDHistoryFile* residualNode() const { return residualNode_; }
    PDMonitorFile* monitorNode() const { return monitorNode_; }
    PDHistoryFile* regionNode() const { return regionNode_; }

private:
    void readSummary(SysFile& file, bool fromStatusNode);
    bool applySummaryLine(const char* line, bool& entriesKnown);
    void rebuildVariableList();
    void recountEntries();
    void removeHistoryOfVariables();
    bool readMaskInto(PSDVariableList& list);
    void closeOrFail(SysFile* file);
    std::int32_t regionVersionOfFile();
    int reloadPoints();
    // The rows a table may have: as many as wanted, but never more than the
    // node's file can hold in records of that size.
    std::uint32_t rowsHeld(PDHistoryFile* node, std::int64_t wanted, std::int64_t recordSize);
    std::uint32_t countVariables(bool flagged, std::int32_t rank, std::int32_t& id) const;

    PDFile* statusNode_ = nullptr;
    PDFile* lockNode_ = nullptr;
    PDHistoryFile* pointsNode_ = nullptr;
    PDHistoryFile* maskNode_ = nullptr;
    PDHistoryFile* residualNode_ = nullptr;
    PDMonitorFile* monitorNode_ = nullptr;
    PDHistoryFile* regionNode_ = nullptr;
    std::int32_t regionVersion_ = 0;
    std::unique_ptr<PSDVariableList> list_;
    std::int32_t iterations_[4] = {0, 0, 0, 0};
    float times_[2] = {0, 0};
    std::int32_t solvedCount_ = 0;
    std::int32_t listLength_ = 0;
    std::int32_t monitorPoints_ = 0;
    std::int32_t monitorEntries_ = 0;
    std::int32_t residualEntries_ = 0;
    std::map<qarserial, float> penultimate_;
    std::map<qarserial, std::uint32_t> points_;
    SysFile* monitorOutput_ = nullptr;
    int monitorSwapped_ = 0;
};

#endif
