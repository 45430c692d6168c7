#ifndef QARCORE_SOLUTION_PSDFACEMAP_H
#define QARCORE_SOLUTION_PSDFACEMAP_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/qarserial.h"

class PDECS;
class PDMsp;
class PDSerialMapFile;
class PDSolution;

// One record of a face map: three integers and a value.
struct PSDFaceRecord {
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t third = 0;
    float value = 0;
};

// The values recorded for one face (codes 1 to 6: high x, low x, high y,
// low y, high z, low z) of the objects of a solution: for each serial the
// ids the serial map gives it, and for each id a list of records. The face
// map is the in-memory side of the face-map files of a solution part and of
// the cell-data export; it hands itself to their readers and writers, which
// call the operations below.
//
// Serials are keys by identity (address), not by value: two equal serials
// handed over as two objects are two keys. Serials handed over to select
// belong to the face map until clear; those found through the serial map
// belong to it. Records are taken only while the kind is 7.
class PSDFaceMap {
public:
    // The id answer for a serial the serial map does not hold.
    static constexpr std::uint32_t kUnknownId = 0xFFFFFFFFu;
    static constexpr int kRecordKind = 7;
    // The room a new record list gets when no count was announced.
    static constexpr std::size_t kDefaultRoom = 1000;

    // Bound to an export and a serial map, which is read at once.
    PSDFaceMap(PDECS* ecs, PDSerialMapFile* serialMap);
    // Bound to a solution; selectPart or useEcs binds a serial map.
    explicit PSDFaceMap(PDSolution* solution);
    ~PSDFaceMap();
    PSDFaceMap(const PSDFaceMap&) = delete;
    PSDFaceMap& operator=(const PSDFaceMap&) = delete;

    void setFace(int face) { face_ = face; }
    void setKind(int kind) { kind_ = kind; }
    int face() const { return face_; }
    int kind() const { return kind_; }
    PDMsp* part() const { return part_; }
    PDECS* ecs() const { return ecs_; }
    PDSerialMapFile* serialMap() const { return serialMap_; }

    // Binds the face map to a part of its solution (or the current part's
    // serial map for an index outside the parts) and empties it.
    void selectPart(int index);
    // Binds the face map to the solution's export and part 0's serial map.
    void useEcs();

    bool addId(std::uint32_t id);
    void countId(std::uint32_t id);
    void setExpectedCount(std::int32_t id, std::int32_t count);
    // -1 when none was announced or counted.
    std::int64_t expectedCount(std::int32_t id) const;
    void addRecord(std::int32_t id, std::int32_t first, std::int32_t second, std::int32_t third, float value);
    void addEcsRecord(std::int32_t id, std::int32_t first, float value);

    // Writes through the owner's writer, then empties the face map.
    void save();
    // Empties the face map, then reads through the owner's reader.
    int load(int kind, int face);
    void clear();

    // The file name of the face; null while no record list is held.
    const char* faceName();
    std::size_t serialCount();
    const qarserial* serialAt(int i);
    std::uint32_t recordCount(const qarserial* key) const;
    // Asked of the serial map, not of the face map.
    std::uint32_t idCount(const qarserial* serial) const;
    std::uint32_t idOf(const qarserial* serial, int k) const;
    // Registers the id under the serial, which the face map takes over.
    void select(std::unique_ptr<qarserial> serial, std::int32_t id);
    const std::vector<PSDFaceRecord>* records(const qarserial* key, std::int32_t id) const;
    float minValue(int kind) const { return kind == kRecordKind ? smallest_ : 0.0f; }
    float maxValue(int kind) const { return kind == kRecordKind ? largest_ : 0.0f; }
    const qarserial* serialWithId(std::uint32_t id) const;

private:
    std::vector<std::uint32_t>& idsOf(const qarserial* key);
    void append(std::int32_t id, const PSDFaceRecord& record);
    void bindAndRead(PDSerialMapFile* serialMap);

    PDSolution* solution_ = nullptr;
    PDMsp* part_ = nullptr;
    PDECS* ecs_ = nullptr;
    int face_ = 0;
    int kind_ = 0;
    float smallest_ = 1.0e10f;
    float largest_ = -1.0e10f;
    std::vector<const qarserial*> serialList_;
    std::map<const qarserial*, std::vector<std::uint32_t>> idsBySerial_;
    std::map<std::int32_t, std::int32_t> expectedCounts_;
    std::map<std::int32_t, std::vector<PSDFaceRecord>> recordsById_;
    std::vector<std::unique_ptr<qarserial>> ownedSerials_;
    PDSerialMapFile* serialMap_ = nullptr;
    char faceName_[8] = {0};
};

#endif
