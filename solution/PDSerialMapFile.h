#ifndef QARCORE_SOLUTION_PDSERIALMAPFILE_H
#define QARCORE_SOLUTION_PDSERIALMAPFILE_H

#include <cstdint>
#include <map>
#include <vector>

#include "core/qarserial.h"
#include "solution/PDFile.h"

class SysFile;

// The binary file that ties the serials of model entities to the integer
// ids the solver uses: each serial owns a list of (id, data) pairs. The
// node keeps the whole map in memory.
//
// File (current layout): "VERSION1", the byte-order word, the pair count N,
// then N records of six 32-bit words: the serial's words in the order of its
// text form (machine id first), the id and the data. The legacy layout has
// no text, five-word records and no data. A reader whose byte-order flag
// differs from the stored word reverses the bytes of the count and of every
// record word.
class PDSerialMapFile : public PDFile {
public:
    struct Pair {
        std::int32_t id;
        std::int32_t data;
    };
    using PairList = std::vector<Pair>;

    static constexpr int kVersion = 1;

    PDSerialMapFile(const char* name, int access);
    ~PDSerialMapFile() override;

    void clear();
    void addSerial(const qarserial& serial);
    void addPair(const qarserial& serial, std::uint32_t id, std::uint32_t data);
    // Pointers point into the map; they stay valid until clear, read or
    // the destructor.
    const PairList* pairsOf(const qarserial& serial) const;
    const qarserial* serialAtPosition(int position) const;
    const PairList* pairsAtPosition(int position) const;
    std::size_t entryCount() const { return map_.size(); }

    // The serials ordered by the first id of their lists (the index).
    std::size_t indexCount();
    qarserial serialAt(int position);

    qarserial serialWithId(std::uint32_t id) const;
    const qarserial* findSerialWithId(std::uint32_t id) const;
    std::uint32_t dataOf(const qarserial& serial, std::uint32_t id) const;

    // 1 when the whole file was read. A file that ends inside its records
    // answers 0 and keeps the complete records read before the cut.
    int read();
    int readRecords(SysFile& file, int version);
    int readLegacyRecords(SysFile& file);
    // Writes the map in the current layout; 0 when refused or when the file
    // could not be written whole (the old file is then kept).
    int write();

private:
    int readRecordList(SysFile& file, unsigned wordsPerRecord);
    void buildIndex();

    std::map<qarserial, PairList> map_;
    std::vector<qarserial> index_;
    bool indexValid_ = false;
};

#endif
