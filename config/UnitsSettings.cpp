/*
 * Maps unit-class ids to the keys of the user configuration, and reads or stores the unit index
 * kept under each. Both directions turn the id into a key through unitClassName, and an empty key
 * ends the call before it reaches the configuration. readAll adds a second table, from record
 * position to class id, and fetches each index by the same route.
 */
#include "config/UnitsSettings.h"

#include "config/QARUserConfig.h"
#include "core/DisplayUnitRecord.h"

#include <map>

namespace {

// The configuration files' key of each unit class, by id.
constexpr const char* kClassKeys[UnitsSettings::kClassCount] = {
#define QAR_UNIT_KEY(id, key, name) #key,
    QAR_UNIT_CLASSES(QAR_UNIT_KEY)
#undef QAR_UNIT_KEY
};

// The unit class of each position of the project's record; -1 for the
// position that no class fills.
constexpr int kNoClass = -1;
// Positions and ids part ways from 37 on: position 37 takes class 41, position 39 class 37 and the
// last position, 68, class 63. Classes 54 and 66 have no position, so readAll does not fetch them.
constexpr int kPositionClasses[] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
    24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 41, 40, 37, 38, 39, 42, 43, 44, 45, 46, 47,
    48, 49, 50, 51, 52, 53, kNoClass, 55, 56, 57, 58, 59, 60, 61, 62, 64, 65, 67, 68, 69, 63,
};
static_assert(sizeof kPositionClasses / sizeof kPositionClasses[0] == 69, "one class per position");

std::map<int, std::string>& keyTable() {
    static std::map<int, std::string> table;
    return table;
}

}  // namespace

// The pointer is taken once, so an object built before resetUserConfig still holds the earlier
// one.
UnitsSettings::UnitsSettings() : config_(&QARUserConfig::instance()) {}

std::string UnitsSettings::unitClassName(int id) {
    std::map<int, std::string>& table = keyTable();
    if (table.empty())
        for (int i = 0; i < kClassCount; ++i)
            table.emplace(i, kClassKeys[i]);
    auto it = table.find(id);
    return it == table.end() ? std::string() : it->second;
}

int UnitsSettings::getUnitIndex(int id) const {
    std::string key = unitClassName(id);
    if (key.empty())
        return 0;
    return config_->getUnitIndex(key.c_str());
}

void UnitsSettings::setUnitIndex(int id, int index) {
    std::string key = unitClassName(id);
    if (key.empty())
        return;
    config_->setUnitIndex(key.c_str(), index);
}

void UnitsSettings::readAll(DisplayUnitRecord& record) const {
    for (int position = 0; position < DisplayUnitRecord::kPositions; ++position)
        if (kPositionClasses[position] != kNoClass)
            record.units[static_cast<std::size_t>(position)] = getUnitIndex(kPositionClasses[position]);
}

namespace qarcore {
namespace testing {
void resetUnitClassNames() { keyTable().clear(); }
}  // namespace testing
}  // namespace qarcore
