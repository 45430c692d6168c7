#ifndef QARCORE_MODEL_ATTRIBUTES_COUNTEDREF_H
#define QARCORE_MODEL_ATTRIBUTES_COUNTEDREF_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/RecordBuffer.h"

class PRJEntity;
class QARVisitor;

// One of the model's concentrations (species): its number, whether it is
// solved, the fluid attribute that belongs to it and its reverse flag. The
// record holds one use of its fluid for as long as it keeps it, so that the
// fluid counts the concentration among its holders.
class CountedRef {
public:
    // Bytes of the exchange form: number, solve word, the fluid's identity
    // (52 bytes, all zero without a fluid) and the reverse flag.
    static constexpr std::size_t recordSize = 64;
    using Record = RecordBuffer<recordSize>;

    CountedRef() = default;
    CountedRef(std::uint32_t number, std::uint32_t solveWord, PRJEntity* fluid, std::uint32_t reverse);
    CountedRef(const CountedRef&) = delete;
    CountedRef& operator=(const CountedRef&) = delete;
    ~CountedRef();

    // A new record owned by the caller.
    static CountedRef* create(std::uint32_t number, std::uint32_t solveWord, PRJEntity* fluid, std::uint32_t reverse);

    std::uint32_t getNumber() const { return number; }
    std::uint32_t getId() const { return solveWord; }
    void setId(std::uint32_t word) { solveWord = word; }
    // The fluid, without adding a use.
    PRJEntity* get() const { return fluid; }
    // Drops the use of the fluid held and takes one of the new fluid (null
    // for none); the fluid already held keeps its count.
    void reset(PRJEntity* newFluid);
    std::uint32_t getReverse() const { return reverse; }
    void setReverse(std::uint32_t flag) { reverse = flag; }

    // The fluid's name; empty without a fluid.
    void getName(std::string& out) const;
    // Fills the 64-byte exchange form at record.
    void getRecord(unsigned char* record) const;
    Record& getRecord(Record& record) const {
        getRecord(record.data());
        return record;
    }
    void accept(QARVisitor& visitor);
    // The row name: "Concentration " and the number in decimal.
    void getConcentrationName(std::string& out) const;

private:
    std::uint32_t number = 0;
    std::uint32_t solveWord = 0;
    PRJEntity* fluid = nullptr;
    std::uint32_t reverse = 0;
};

#endif
