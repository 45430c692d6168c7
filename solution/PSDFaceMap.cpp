/*
 * Collects records by id for one owner, a solution part or the export, and ties the ids to serials
 * through the bound serial map. Binding comes first: without a serial map addId finds no serial,
 * and without their owner addRecord and addEcsRecord drop what they are given. Ids can be counted
 * first so that append can size each list, and save then hands the object to the owner's writer
 * and empties it. load goes the other way, emptying first and letting the owner's reader fill the
 * object. With both owners set, save and load go to the part.
 */
#include "solution/PSDFaceMap.h"

#include "solution/PDECS.h"
#include "solution/PDMsp.h"
#include "solution/PDSerialMapFile.h"
#include "solution/PDSolution.h"

#include <algorithm>
#include <cstring>

namespace {

// In the order of the face codes, so code n is entry n - 1.
const char* const kFaceNames[6] = {"TSXhi", "TSXlo", "TSYhi", "TSYlo", "TSZhi", "TSZlo"};

}  // namespace

PSDFaceMap::PSDFaceMap(PDECS* ecs, PDSerialMapFile* serialMap) : ecs_(ecs), serialMap_(serialMap) {
    if (serialMap_) serialMap_->read();
}

PSDFaceMap::PSDFaceMap(PDSolution* solution) : solution_(solution) {}

PSDFaceMap::~PSDFaceMap() { clear(); }

// A null map is accepted: it unbinds the old one, and the face map is emptied all the same, since
// its keys and ids were gathered under the earlier binding.
void PSDFaceMap::bindAndRead(PDSerialMapFile* serialMap) {
    serialMap_ = serialMap;
    if (serialMap_) serialMap_->read();
    clear();
}

void PSDFaceMap::selectPart(int index) {
    if (solution_ && index >= 0 && index < solution_->domainCount()) {
        part_ = solution_->domain(index);
        bindAndRead(part_ ? part_->serialMap() : nullptr);
        return;
    }
    if (!part_) return;
    bindAndRead(part_->serialMap());
}

void PSDFaceMap::useEcs() {
    if (!solution_) return;
    PDMsp* first = solution_->domain(0);
    if (!first) return;
    // save and load ask for the part first, so a part left set here would keep them from reaching
    // the export.
    part_ = nullptr;
    ecs_ = solution_->ecs();
    bindAndRead(first->serialMap());
}

std::vector<std::uint32_t>& PSDFaceMap::idsOf(const qarserial* key) { return idsBySerial_[key]; }

// Registers an id under the serial that holds it, once however often it is added. An id without a
// serial changes nothing; for a known one the count starts again at 0.
bool PSDFaceMap::addId(std::uint32_t id) {
    const qarserial* key = serialWithId(id);
    if (!key) return false;
    expectedCounts_[static_cast<std::int32_t>(id)] = 0;
    std::vector<std::uint32_t>& ids = idsOf(key);
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    return true;
}

// The first call for an id registers it through addId, which leaves 0, and then steps to 1; the
// second finds the entry and makes it 2. Ids the serial map does not know are not counted.
void PSDFaceMap::countId(std::uint32_t id) {
    const auto signedId = static_cast<std::int32_t>(id);
    auto it = expectedCounts_.find(signedId);
    if (it != expectedCounts_.end()) {
        ++it->second;
        return;
    }
    if (!addId(id)) return;
    ++expectedCounts_[signedId];
}

void PSDFaceMap::setExpectedCount(std::int32_t id, std::int32_t count) { expectedCounts_[id] = count; }

std::int64_t PSDFaceMap::expectedCount(std::int32_t id) const {
    auto it = expectedCounts_.find(id);
    return it == expectedCounts_.end() ? -1 : it->second;
}

void PSDFaceMap::append(std::int32_t id, const PSDFaceRecord& record) {
    auto it = recordsById_.find(id);
    if (it == recordsById_.end()) {
        it = recordsById_.emplace(id, std::vector<PSDFaceRecord>()).first;
        auto expected = expectedCounts_.find(id);
        // The announced count only sizes the new list and does not limit it. A count of 0, as
        // select leaves it, reserves nothing; no entry at all reserves kDefaultRoom.
        const std::int32_t room = expected == expectedCounts_.end() ? static_cast<std::int32_t>(kDefaultRoom)
                                                                      : expected->second;
        if (room > 0) it->second.reserve(static_cast<std::size_t>(room));
    }
    it->second.push_back(record);
    smallest_ = std::min(smallest_, record.value);
    largest_ = std::max(largest_, record.value);
}

void PSDFaceMap::addRecord(std::int32_t id, std::int32_t first, std::int32_t second, std::int32_t third,
                           float value) {
    if (kind_ != kRecordKind || !part_) return;
    append(id, PSDFaceRecord{first, second, third, value});
}

void PSDFaceMap::addEcsRecord(std::int32_t id, std::int32_t first, float value) {
    if (kind_ != kRecordKind || !ecs_) return;
    append(id, PSDFaceRecord{first, 0, 0, value});
}

void PSDFaceMap::save() {
    if (part_)
        part_->writeFaceMap(this);
    else if (ecs_)
        ecs_->writeFaceMap(*this);
    clear();
}

// Answers what the owner's reader returns, or 0 when there is no owner. The export's reader is
// given no face.
int PSDFaceMap::load(int kind, int face) {
    clear();
    if (part_) return part_->readFaceMap(kind, face, this);
    if (ecs_) return ecs_->readFaceMap(kind, *this);
    return 0;
}

// Drops the contents but keeps the bindings, face and kind. The owned serials go last, after the
// containers that hold their addresses.
void PSDFaceMap::clear() {
    expectedCounts_.clear();
    recordsById_.clear();
    idsBySerial_.clear();
    serialList_.clear();
    ownedSerials_.clear();
}

const char* PSDFaceMap::faceName() {
    if (recordsById_.empty() || face_ < 1 || face_ > 6) return nullptr;
    // Each name has five letters and its end mark, which fits the 8 bytes of faceName_. The answer
    // points into this object, so the next call writes over it and it ends with the object.
    std::strcpy(faceName_, kFaceNames[face_ - 1]);
    return faceName_;
}

// Builds the list that serialAt reads, so it has to be called first: until then serialAt answers
// null for every index. The list is built only while it is empty and lasts until clear.
std::size_t PSDFaceMap::serialCount() {
    if (serialList_.empty()) {
        for (const auto& entry : idsBySerial_)
            serialList_.push_back(entry.first);
    }
    return serialList_.size();
}

const qarserial* PSDFaceMap::serialAt(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= serialList_.size()) return nullptr;
    return serialList_[static_cast<std::size_t>(i)];
}

std::uint32_t PSDFaceMap::recordCount(const qarserial* key) const {
    auto it = idsBySerial_.find(key);
    if (it == idsBySerial_.end()) return 0;
    std::uint32_t n = 0;
    for (std::uint32_t id : it->second) {
        auto r = recordsById_.find(static_cast<std::int32_t>(id));
        if (r != recordsById_.end()) n += static_cast<std::uint32_t>(r->second.size());
    }
    return n;
}

std::uint32_t PSDFaceMap::idCount(const qarserial* serial) const {
    if (!serial || !serialMap_) return 0;
    const PDSerialMapFile::PairList* pairs = serialMap_->pairsOf(*serial);
    return pairs ? static_cast<std::uint32_t>(pairs->size()) : 0;
}

std::uint32_t PSDFaceMap::idOf(const qarserial* serial, int k) const {
    if (!serial || !serialMap_) return kUnknownId;
    const PDSerialMapFile::PairList* pairs = serialMap_->pairsOf(*serial);
    if (!pairs) return kUnknownId;
    // Two different misses: a serial the map does not hold gives kUnknownId, an index outside its
    // pairs gives 0.
    if (k < 0 || static_cast<std::size_t>(k) >= pairs->size()) return 0;
    return static_cast<std::uint32_t>((*pairs)[static_cast<std::size_t>(k)].id);
}

void PSDFaceMap::select(std::unique_ptr<qarserial> serial, std::int32_t id) {
    if (!serial) return;
    expectedCounts_[id] = 0;
    // The raw address becomes the key before the pointer is moved; moving a unique_ptr leaves the
    // object where it is, so the key stays good.
    idsOf(serial.get()).push_back(static_cast<std::uint32_t>(id));
    ownedSerials_.push_back(std::move(serial));
}

// The key only has to be registered; the id is looked up by itself and not checked against that
// key's ids.
const std::vector<PSDFaceRecord>* PSDFaceMap::records(const qarserial* key, std::int32_t id) const {
    if (idsBySerial_.find(key) == idsBySerial_.end()) return nullptr;
    auto it = recordsById_.find(id);
    return it == recordsById_.end() ? nullptr : &it->second;
}

const qarserial* PSDFaceMap::serialWithId(std::uint32_t id) const {
    return serialMap_ ? serialMap_->findSerialWithId(id) : nullptr;
}
