#ifndef QARCORE_SOLUTION_PSDHISTORYRECORDS_H
#define QARCORE_SOLUTION_PSDHISTORYRECORDS_H

#include <cstdint>
#include <memory>
#include <vector>

#include "solution/PSDArray.h"

class SysFile;

// The records of a solution's convergence and monitor history. Each reads
// and writes itself on an open file: binary or text by the file's form, and
// a byte-swapped binary form for files of the other byte order. Readers
// leave what they cannot read as it was.

// Iteration number, time and whether the time was set (a transient step).
// Binary: iteration number, time, flag, 4 bytes each. The swapped forms
// reverse the number and the time only: the flag word is stored as it is,
// which is how the solver's files carry it.
class PSDIteration {
public:
    PSDIteration() = default;
    PSDIteration(const PSDIteration&) = default;
    PSDIteration& operator=(const PSDIteration&) = default;
    virtual ~PSDIteration();

    void setTime(float time) {
        time_ = time;
        transientFlag_ = 1;
    }
    void setIterationNumber(std::uint32_t number) { iterationNumber_ = number; }
    float time() const { return time_; }
    std::uint32_t iterationNumber() const { return iterationNumber_; }
    std::uint32_t transientFlag() const { return transientFlag_; }

    bool write(SysFile& file) const;
    bool read(SysFile& file);
    bool writeSwapped(SysFile& file) const;
    bool readSwapped(SysFile& file);

    // Same number and flag; transient records also need nearly equal times.
    bool operator==(const PSDIteration& other) const;
    bool operator!=(const PSDIteration& other) const { return !(*this == other); }

protected:
    void assignIteration(const PSDIteration& other) { *this = other; }
    void setTransientFlag(std::uint32_t flag) { transientFlag_ = flag; }

private:
    float time_ = 0;
    std::uint32_t iterationNumber_ = 0;
    std::uint32_t transientFlag_ = 0;
};

// Which variable id each column (slot) holds; 0 marks a free slot. A
// non-zero id occupies at most one slot. Every construction and assignment
// takes a new instance number, so holders can tell whether a list they saw
// was replaced.
class PSDVariableList {
public:
    PSDVariableList();
    explicit PSDVariableList(std::uint32_t count);
    PSDVariableList(const PSDVariableList& other);
    PSDVariableList& operator=(const PSDVariableList& other);
    ~PSDVariableList();

    bool set(std::uint32_t slot, std::uint32_t id);
    bool indexOf(std::uint32_t id, std::uint32_t& slot) const;
    std::uint32_t idAt(std::uint32_t slot) const;
    bool firstFreeSlot(std::uint32_t& slot) const;
    std::uint32_t count() const { return static_cast<std::uint32_t>(slots_.size()); }

    bool operator==(const PSDVariableList& other) const { return slots_ == other.slots_; }
    bool operator!=(const PSDVariableList& other) const { return !(*this == other); }
    bool hasSameInstance(const PSDVariableList& other) const { return instance_ == other.instance_; }
    bool hasOtherInstance(const PSDVariableList& other) const { return instance_ != other.instance_; }
    std::uint32_t instanceNumber() const { return instance_; }

    bool write(SysFile& file) const;
    bool read(SysFile& file);
    bool writeSwapped(SysFile& file) const;
    bool readSwapped(SysFile& file);

private:
    std::vector<std::uint32_t> slots_;
    std::uint32_t instance_;
};

// One value per slot of a variable list (which it does not own).
class PSDCell : public PSDArray {
public:
    PSDCell();
    explicit PSDCell(std::uint32_t n);
    PSDCell(const PSDArray& values, const PSDVariableList* list);
    ~PSDCell() override;

    bool setValue(std::uint32_t id, float value);
    float value(std::uint32_t id) const;
    bool hasVariable(std::uint32_t id) const;
    const PSDVariableList* variableList() const { return list_; }
    void setVariableList(const PSDVariableList* list) { list_ = list; }
    std::unique_ptr<PSDCell> clone() const;

private:
    const PSDVariableList* list_ = nullptr;
};

// The values of the solved variables at one monitor point in one
// iteration. Binary: point index, iteration record, values (16 + 4n bytes).
class PSDMonitor : public PSDCell, public PSDIteration {
public:
    PSDMonitor(std::uint32_t n, const PSDVariableList* list, std::uintptr_t userValue);
    ~PSDMonitor() override;

    std::uint32_t pointIndex() const { return pointIndex_; }
    void setPointIndex(std::uint32_t index) { pointIndex_ = index; }
    // Takes the next number of the process-wide point counter; answers the
    // counter after the step.
    std::uint32_t assignPointIndex();
    std::uintptr_t userValue() const { return userValue_; }
    void setUserValue(std::uintptr_t value) { userValue_ = value; }
    void setIteration(const PSDIteration& iteration) { assignIteration(iteration); }
    // The iteration number, with the time only for a transient record.
    std::unique_ptr<PSDIteration> iterationCopy() const;

    bool write(SysFile& file) const;
    bool writeSwapped(SysFile& file) const;
    // True when the point index was read.
    bool read(SysFile& file);
    bool readSwapped(SysFile& file);

private:
    std::uintptr_t userValue_;
    std::uint32_t pointIndex_ = 0;
};

// Rows of an iteration record and a values record, as the residual and
// monitor histories are shown. The table owns its rows, not its list.
class PSDHistoryTable {
public:
    PSDHistoryTable();
    // A table whose rows cannot all be had is left with none.
    PSDHistoryTable(std::uint32_t rows, std::uint32_t valuesPerRow, const PSDVariableList* list);
    ~PSDHistoryTable();
    PSDHistoryTable(const PSDHistoryTable&) = delete;
    PSDHistoryTable& operator=(const PSDHistoryTable&) = delete;

    std::uint32_t rowCount() const { return static_cast<std::uint32_t>(values_.size()); }
    std::uint32_t rowSize() const;
    std::uint32_t iterationNumberAt(std::uint32_t row) const;
    float timeAt(std::uint32_t row) const;
    float valueAt(std::uint32_t row, std::uint32_t id) const;
    std::unique_ptr<PSDCell> rowValues(std::uint32_t row) const;
    std::unique_ptr<PSDArray> column(std::uint32_t slot) const;
    std::unique_ptr<PSDIteration> iterationAt(std::uint32_t row) const;
    bool getIteration(std::uint32_t row, PSDIteration& out) const;
    void setRow(std::uint32_t row, const PSDArray& values);
    void setColumn(std::uint32_t slot, const PSDArray& values);
    // The row's number and time; its flag is set whatever the record's.
    void setIteration(std::uint32_t row, const PSDIteration& iteration);
    void setVariableList(const PSDVariableList* list) { list_ = list; }
    const PSDVariableList* variableList() const { return list_; }

    bool write(SysFile& file) const;
    bool read(SysFile& file);
    bool writeSwapped(SysFile& file) const;
    bool readSwapped(SysFile& file);

private:
    std::vector<std::unique_ptr<PSDCell>> values_;
    std::vector<std::unique_ptr<PSDIteration>> iterations_;
    const PSDVariableList* list_ = nullptr;
};

namespace psdhistory_detail {
namespace testing {
// Restarts the process-wide counters (list instances and point indices).
void resetCounters();
}  // namespace testing
}  // namespace psdhistory_detail

#endif
