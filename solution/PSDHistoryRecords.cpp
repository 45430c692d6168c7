/*
 * Stores and serializes the history of a solution: iteration records, lists of variable ids, value
 * cells, monitor records and the table that pairs iterations with cells. A variable id is turned
 * into a slot by the list, and the slot indexes the cell's values, so the list has to outlive the
 * cells and tables that point to it. A monitor record and a table row are written by running the
 * iteration's writer and then the array's. The list and table forms carry no count, so a reader
 * must already have the shape of what was written. List instance numbers and point indices come
 * from two counters shared by the whole process.
 */
#include "solution/PSDHistoryRecords.h"

#include "io/SysFile.h"
#include "core/NearlyEqual.h"
#include "platform/System.h"
#include "solution/HistoryWords.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace {

std::uint32_t g_listInstances = 0;
std::uint32_t g_pointIndices = 0;

// A text field of the iteration and monitor forms: the number before the
// blank that precedes its bar. False when the field holds no bar.
bool fieldBeforeBar(const std::string& field, std::string& number) {
    const std::size_t bar = field.find('|');
    if (bar == std::string::npos) return false;
    // In a field such as " %13d |" the bar is at index 15, so characters 0 to 13 are kept and the
    // blank at 14 is dropped. A bar at 0 gives an empty number; without that case bar - 1 would
    // wrap around to a huge length.
    number = field.substr(0, bar == 0 ? 0 : bar - 1);
    return true;
}

bool isBinaryOpen(const SysFile& file) { return file.isOpen() && file.isBinary(); }

}  // namespace

namespace psdhistory_detail {
namespace testing {
// Numbers already handed out stay as they are, so a list made before the restart and one made
// after it can carry the same instance number.
void resetCounters() {
    g_listInstances = 0;
    g_pointIndices = 0;
}
}  // namespace testing
}  // namespace psdhistory_detail

// ---- PSDIteration --------------------------------------------------------

PSDIteration::~PSDIteration() = default;

bool PSDIteration::write(SysFile& file) const {
    if (!file.isOpen()) return false;
    if (file.isBinary())
        return historywords::write(file, iterationNumber_, false) && historywords::writeFloat(file, time_, false) &&
               historywords::write(file, transientFlag_, false);
    char text[96];
    {
        // read puts the same scope around atof, so the time is printed and parsed under the same
        // number rules.
        platform::ClassicNumberScope classic;
        // The first two fields are 16 characters each and the flag 4; read depends on these
        // widths. A number above the int range prints as negative and comes back through the cast
        // in read: 4294967295 is written as -1 and read as 4294967295.
        std::snprintf(text, sizeof text, " %13d | %13.4e |%s", static_cast<int>(iterationNumber_),
                      static_cast<double>(time_), transientFlag_ ? " T |" : " F |");
    }
    return file.putString(text);
}

// Has no text form: a file that is closed or open as text is refused before anything is written.
bool PSDIteration::writeSwapped(SysFile& file) const {
    if (!isBinaryOpen(file)) return false;
    return historywords::write(file, iterationNumber_, true) && historywords::writeFloat(file, time_, true) &&
           historywords::write(file, transientFlag_, false);
}

bool PSDIteration::read(SysFile& file) {
    if (!file.isOpen()) return false;
    if (file.isBinary()) {
        bool complete = historywords::read(file, iterationNumber_, false);
        // The read stands before "&& complete" so that it runs even after a failed word; the other
        // way round, a failure would skip the remaining words.
        complete = historywords::readFloat(file, time_, false) && complete;
        return historywords::read(file, transientFlag_, false) && complete;
    }
    std::string field, number;
    bool complete = true;
    // The limit is one more than the 16 characters write gives this field; the flag's limit of 5
    // stands to its 4 in the same way.
    if (file.readLine(17, field) && fieldBeforeBar(field, number))
        iterationNumber_ = static_cast<std::uint32_t>(std::atoi(number.c_str()));
    else
        complete = false;
    if (file.readLine(17, field) && fieldBeforeBar(field, number)) {
        platform::ClassicNumberScope classic;
        time_ = static_cast<float>(std::atof(number.c_str()));
    } else {
        complete = false;
    }
    transientFlag_ = 1;
    if (file.readLine(5, field)) {
        if (field.find('T') == std::string::npos) transientFlag_ = 0;
    } else {
        complete = false;
    }
    return complete;
}

bool PSDIteration::readSwapped(SysFile& file) {
    if (!isBinaryOpen(file)) return false;
    bool complete = historywords::read(file, iterationNumber_, true);
    complete = historywords::readFloat(file, time_, true) && complete;
    return historywords::read(file, transientFlag_, false) && complete;
}

// The flags are known to be equal by the second line, so testing one is enough. Two records that
// are not transient match on the number alone, whatever their times.
bool PSDIteration::operator==(const PSDIteration& other) const {
    if (iterationNumber_ != other.iterationNumber_ || transientFlag_ != other.transientFlag_) return false;
    return !transientFlag_ || nearlyEqual(time_, other.time_);
}

// ---- PSDVariableList -----------------------------------------------------

PSDVariableList::PSDVariableList() : slots_(1, 0u), instance_(g_listInstances++) {}

PSDVariableList::PSDVariableList(std::uint32_t count) : slots_(count, 0u), instance_(g_listInstances++) {}

// Copies the slots but not the instance number: the copy is equal by == and still has another
// instance.
PSDVariableList::PSDVariableList(const PSDVariableList& other)
    : slots_(other.slots_), instance_(g_listInstances++) {}

// Takes a new number even when the ids are the same as before. set and the readers change the
// slots without doing so.
PSDVariableList& PSDVariableList::operator=(const PSDVariableList& other) {
    slots_ = other.slots_;
    instance_ = g_listInstances++;
    return *this;
}

PSDVariableList::~PSDVariableList() = default;

// Moves an id rather than doubling it: with slots {5, 7}, set(1, 5) frees slot 0 and gives {0, 5},
// and 7 is gone. The search can stop at the first match because an id has at most one slot. Id 0
// skips it, as free slots may repeat.
bool PSDVariableList::set(std::uint32_t slot, std::uint32_t id) {
    if (slot >= count()) return false;
    if (id != 0) {
        for (std::uint32_t s = 0; s < count(); ++s) {
            if (s != slot && slots_[s] == id) {
                slots_[s] = 0;
                break;
            }
        }
    }
    slots_[slot] = id;
    return true;
}

bool PSDVariableList::indexOf(std::uint32_t id, std::uint32_t& slot) const {
    // 0 marks free slots, so searching for it would report the first free slot as if it held a
    // variable. On false the caller's slot is left unset.
    if (id == 0) return false;
    auto it = std::find(slots_.begin(), slots_.end(), id);
    if (it == slots_.end()) return false;
    slot = static_cast<std::uint32_t>(it - slots_.begin());
    return true;
}

std::uint32_t PSDVariableList::idAt(std::uint32_t slot) const { return slot < count() ? slots_[slot] : 0; }

bool PSDVariableList::firstFreeSlot(std::uint32_t& slot) const {
    auto it = std::find(slots_.begin(), slots_.end(), 0u);
    if (it == slots_.end()) return false;
    slot = static_cast<std::uint32_t>(it - slots_.begin());
    return true;
}

bool PSDVariableList::write(SysFile& file) const {
    if (!file.isOpen()) return false;
    // An empty list writes nothing and counts as success.
    if (file.isBinary()) return slots_.empty() || file.write(slots_.data(), slots_.size() * 4);
    std::string text;
    char field[32];
    for (std::uint32_t id : slots_) {
        // Five characters per id with nothing between them, so the reader can split the line by
        // width alone; ids of up to five digits keep to it.
        std::snprintf(field, sizeof field, "%5d", static_cast<int>(id));
        text += field;
    }
    text += '\n';
    return file.putString(text.c_str());
}

bool PSDVariableList::writeSwapped(SysFile& file) const {
    if (!isBinaryOpen(file)) return false;
    // Swaps a copy, so the list in memory keeps its own byte order, and the block still goes out
    // in one write.
    std::vector<std::uint32_t> block(slots_);
    for (auto& v : block)
        v = historywords::swapped(v);
    return block.empty() || file.write(block.data(), block.size() * 4);
}

// Fills the slots the list already has and never changes their number, so the list must be built
// with the count that was written.
bool PSDVariableList::read(SysFile& file) {
    if (!file.isOpen()) return false;
    if (file.isBinary()) {
        bool complete = true;
        for (auto& v : slots_)
            complete = historywords::read(file, v, false) && complete;
        return complete;
    }
    bool complete = true;
    std::string field;
    for (auto& v : slots_) {
        if (file.readLine(6, field))
            v = static_cast<std::uint32_t>(std::atoi(field.c_str()));
        else
            complete = false;
    }
    // Takes the line end that write puts after the last id, so that the next record starts at its
    // own first character.
    file.getc();
    return complete;
}

bool PSDVariableList::readSwapped(SysFile& file) {
    if (!isBinaryOpen(file)) return false;
    bool complete = true;
    for (auto& v : slots_)
        complete = historywords::read(file, v, true) && complete;
    return complete;
}

// ---- PSDCell -------------------------------------------------------------

PSDCell::PSDCell() = default;

PSDCell::PSDCell(std::uint32_t n) : PSDArray(n) {}

PSDCell::PSDCell(const PSDArray& values, const PSDVariableList* list) : PSDArray(values.size()), list_(list) {
    copyValues(values);
}

PSDCell::~PSDCell() = default;

bool PSDCell::setValue(std::uint32_t id, float value) {
    std::uint32_t slot;
    // The list may have more slots than this cell has values, so a slot found in the list still
    // has to be checked against the cell's size.
    if (!list_ || !list_->indexOf(id, slot) || slot >= size()) return false;
    data()[slot] = value;
    return true;
}

// Answers 0 for an id it cannot resolve, which looks the same as a stored 0; hasVariable tells
// whether the list knows the id.
float PSDCell::value(std::uint32_t id) const {
    std::uint32_t slot;
    if (!list_ || !list_->indexOf(id, slot) || slot >= size()) return 0;
    return data()[slot];
}

bool PSDCell::hasVariable(std::uint32_t id) const {
    std::uint32_t slot;
    return list_ && list_->indexOf(id, slot);
}

// Copies the values but shares the list, which neither cell owns.
std::unique_ptr<PSDCell> PSDCell::clone() const { return std::make_unique<PSDCell>(*this, list_); }

// ---- PSDMonitor ----------------------------------------------------------

PSDMonitor::PSDMonitor(std::uint32_t n, const PSDVariableList* list, std::uintptr_t userValue)
    : PSDCell(n), userValue_(userValue) {
    fill(0);
    setVariableList(list);
}

PSDMonitor::~PSDMonitor() = default;

// The record keeps the counter's value from before the step: the first call stores 0 and answers
// 1.
std::uint32_t PSDMonitor::assignPointIndex() {
    pointIndex_ = g_pointIndices;
    return ++g_pointIndices;
}

std::unique_ptr<PSDIteration> PSDMonitor::iterationCopy() const {
    auto copy = std::make_unique<PSDIteration>();
    copy->setIterationNumber(iterationNumber());
    // setTime also raises the flag, so calling it for a record that is not transient would make
    // the copy transient. Such a copy keeps time 0 and flag 0.
    if (transientFlag()) copy->setTime(time());
    return copy;
}

// Both bases have a write of their own, so each is called by name. The order of index, iteration
// and values is the order read expects.
bool PSDMonitor::write(SysFile& file) const {
    if (!file.isOpen()) return false;
    if (file.isBinary())
        return historywords::write(file, pointIndex_, false) && PSDIteration::write(file) && PSDArray::write(file);
    char text[32];
    std::snprintf(text, sizeof text, " %13d |", static_cast<int>(pointIndex_));
    return file.putString(text) && PSDIteration::write(file) && PSDArray::write(file) && file.putc('\n');
}

bool PSDMonitor::writeSwapped(SysFile& file) const {
    if (!isBinaryOpen(file)) return false;
    return historywords::write(file, pointIndex_, true) && PSDIteration::writeSwapped(file) &&
           PSDArray::writeSwapped(file);
}

bool PSDMonitor::read(SysFile& file) {
    if (!file.isOpen()) return false;
    if (file.isBinary()) {
        if (!historywords::read(file, pointIndex_, false)) {
            pointIndex_ = 0;
            return false;
        }
        // Once the index is in, the results of the two base readers are not passed on: true says
        // nothing about whether the iteration or the values were complete.
        PSDIteration::read(file);
        PSDArray::read(file);
        return true;
    }
    std::string field, number;
    if (!file.readLine(17, field)) return false;
    if (!fieldBeforeBar(field, number)) {
        pointIndex_ = 0;
        return false;
    }
    pointIndex_ = static_cast<std::uint32_t>(std::atoi(number.c_str()));
    PSDIteration::read(file);
    PSDArray::read(file);
    // Takes the line end that write puts after the values.
    file.getc();
    return true;
}

bool PSDMonitor::readSwapped(SysFile& file) {
    if (!isBinaryOpen(file)) return false;
    if (!historywords::read(file, pointIndex_, true)) {
        pointIndex_ = 0;
        return false;
    }
    PSDIteration::readSwapped(file);
    PSDArray::readSwapped(file);
    return true;
}

// ---- PSDHistoryTable -----------------------------------------------------

PSDHistoryTable::PSDHistoryTable() : PSDHistoryTable(1, 1, nullptr) {}

PSDHistoryTable::PSDHistoryTable(std::uint32_t rows, std::uint32_t valuesPerRow, const PSDVariableList* list)
    : list_(list) {
    // Each pass adds one cell and one iteration, so both vectors have the same length and a row
    // below rowCount is valid in both. If memory runs out part way, both are emptied together to
    // keep that true.
    try {
        values_.reserve(rows);
        iterations_.reserve(rows);
        for (std::uint32_t r = 0; r < rows; ++r) {
            auto cell = std::make_unique<PSDCell>(valuesPerRow);
            cell->fill(0);
            values_.push_back(std::move(cell));
            iterations_.push_back(std::make_unique<PSDIteration>());
        }
    } catch (const std::exception&) {
        // Too many rows to hold (bad_alloc or length_error): none at all.
        values_.clear();
        iterations_.clear();
        values_.shrink_to_fit();
        iterations_.shrink_to_fit();
        list_ = nullptr;
    }
}

PSDHistoryTable::~PSDHistoryTable() = default;

// Taken from the first row and used as the slot limit of the whole table; column and setColumn
// therefore check each row's own size as well.
std::uint32_t PSDHistoryTable::rowSize() const { return values_.empty() ? 0 : values_[0]->size(); }

std::uint32_t PSDHistoryTable::iterationNumberAt(std::uint32_t row) const {
    return row < rowCount() ? iterations_[row]->iterationNumber() : 0;
}

float PSDHistoryTable::timeAt(std::uint32_t row) const { return row < rowCount() ? iterations_[row]->time() : 0; }

// Looks the id up in the table's list, because the cells the table makes have none of their own.
float PSDHistoryTable::valueAt(std::uint32_t row, std::uint32_t id) const {
    std::uint32_t slot;
    if (!list_ || row >= rowCount() || !list_->indexOf(id, slot) || slot >= values_[row]->size()) return 0;
    return values_[row]->data()[slot];
}

std::unique_ptr<PSDCell> PSDHistoryTable::rowValues(std::uint32_t row) const {
    if (row >= rowCount()) return nullptr;
    // The copy is given the table's list, so the caller can ask it for values by variable id.
    return std::make_unique<PSDCell>(*values_[row], list_);
}

// Answers a new array with one value per row, with 0 for a row too short to have the slot.
std::unique_ptr<PSDArray> PSDHistoryTable::column(std::uint32_t slot) const {
    if (values_.empty() || slot >= rowSize()) return nullptr;
    auto out = std::make_unique<PSDArray>(rowCount());
    for (std::uint32_t r = 0; r < rowCount(); ++r)
        out->data()[r] = slot < values_[r]->size() ? values_[r]->data()[slot] : 0.0f;
    return out;
}

std::unique_ptr<PSDIteration> PSDHistoryTable::iterationAt(std::uint32_t row) const {
    if (row >= rowCount()) return nullptr;
    return std::make_unique<PSDIteration>(*iterations_[row]);
}

bool PSDHistoryTable::getIteration(std::uint32_t row, PSDIteration& out) const {
    if (row >= rowCount()) return false;
    out = *iterations_[row];
    return true;
}

void PSDHistoryTable::setRow(std::uint32_t row, const PSDArray& values) {
    if (row < rowCount()) values_[row]->copyValues(values);
}

// A shorter array fills the top rows only, while one longer than the table is refused whole: with
// 10 rows, 3 values change rows 0 to 2 and 11 values change nothing.
void PSDHistoryTable::setColumn(std::uint32_t slot, const PSDArray& values) {
    if (values_.empty() || slot >= rowSize() || values.size() < 1 || values.size() > rowCount()) return;
    for (std::uint32_t r = 0; r < values.size(); ++r)
        if (slot < values_[r]->size()) values_[r]->data()[slot] = values.data()[r];
}

void PSDHistoryTable::setIteration(std::uint32_t row, const PSDIteration& iteration) {
    if (row >= rowCount()) return;
    iterations_[row]->setIterationNumber(iteration.iterationNumber());
    // setTime raises the row's flag, unlike getIteration, which copies the record's flag along
    // with the rest.
    iterations_[row]->setTime(iteration.time());
}

// Stops after the first row that fails. A table without rows succeeds on an open file and writes
// nothing.
bool PSDHistoryTable::write(SysFile& file) const {
    bool complete = file.isOpen();
    for (std::uint32_t r = 0; r < rowCount() && complete; ++r) {
        complete = iterations_[r]->write(file) && values_[r]->write(file);
        // The line end is put before complete is tested, so it is tried even after a row that
        // failed.
        if (!file.isBinary()) complete = file.putc('\n') && complete;
    }
    return complete;
}

bool PSDHistoryTable::read(SysFile& file) {
    bool complete = file.isOpen();
    for (std::uint32_t r = 0; r < rowCount() && complete; ++r) {
        complete = iterations_[r]->read(file) && values_[r]->read(file);
        // Steps over the line end that write puts after each row in text form.
        if (!file.isBinary()) file.getc();
    }
    return complete;
}

// Binary only, so there are no line ends to handle; on a text file complete starts as false and no
// row is written.
bool PSDHistoryTable::writeSwapped(SysFile& file) const {
    bool complete = isBinaryOpen(file);
    for (std::uint32_t r = 0; r < rowCount() && complete; ++r)
        complete = iterations_[r]->writeSwapped(file) && values_[r]->writeSwapped(file);
    return complete;
}

// Rows read before a failure keep their new contents, and the rows after it are not touched.
bool PSDHistoryTable::readSwapped(SysFile& file) {
    bool complete = isBinaryOpen(file);
    for (std::uint32_t r = 0; r < rowCount() && complete; ++r)
        complete = iterations_[r]->readSwapped(file) && values_[r]->readSwapped(file);
    return complete;
}
