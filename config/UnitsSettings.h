#ifndef QARCORE_CONFIG_UNITSSETTINGS_H
#define QARCORE_CONFIG_UNITSSETTINGS_H

#include <string>

class QARUserConfig;
struct DisplayUnitRecord;

// The unit shown for each unit class, kept by the user configuration in its
// "Units" group under a fixed key per class. A small holder: build one where
// it is needed.
class UnitsSettings {
public:
    // Unit-class ids with a key: 0 to kClassCount - 1.
    static constexpr int kClassCount = 70;

    UnitsSettings();

    // The class's key ("LENGTH" for 0); empty for an id without one.
    static std::string unitClassName(int id);
    // The stored unit index of the class; 0 when none is stored or the id
    // has no key.
    int getUnitIndex(int id) const;
    // Stores the index in memory; an id without a key is refused.
    void setUnitIndex(int id, int index);
    // Fills every position of the record that has a unit class; the others
    // keep what the caller put there.
    void readAll(DisplayUnitRecord& record) const;

    // The unit index of one class, by its id.
    template <int Id>
    int unitIndexOf() const {
        static_assert(Id >= 0 && Id < kClassCount, "no unit class with this id");
        return getUnitIndex(Id);
    }

private:
    QARUserConfig* config_;
};

namespace qarcore {
namespace testing {
// Empties the key table, so that the next look-up builds it again.
void resetUnitClassNames();
}  // namespace testing
}  // namespace qarcore

#endif
