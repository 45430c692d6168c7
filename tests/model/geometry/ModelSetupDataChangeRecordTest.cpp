/*
 * Checks a record of change flags through its setters, its getters and its raw bytes. One loop
 * raises each flag of a table on a fresh record and then reads every flag and byte back, so a
 * setter that spills into a neighbour is caught. The joule heating toggle is the exception: it is
 * stored like the others but does not count towards anyChanged.
 */
#include "model/geometry/ModelSetupDataChangeRecord.h"

#include <gtest/gtest.h>

namespace {

using qardata::ModelSetupDataChangeRecord;

struct FlagRow {
    const char* name;
    void (ModelSetupDataChangeRecord::*set)();
    bool (ModelSetupDataChangeRecord::*get)() const;
};

// The order of the rows is part of the test. Row i must sit at byte i of the record, and row 11,
// the toggle, is picked out by its number, so moving a row or adding one in the middle breaks both
// checks.
const FlagRow kFlags[] = {
    {"radiationType", &ModelSetupDataChangeRecord::setRadiationTypeChanged, &ModelSetupDataChangeRecord::radiationTypeChanged},
    {"transient", &ModelSetupDataChangeRecord::setTransientChanged, &ModelSetupDataChangeRecord::transientChanged},
    {"solar", &ModelSetupDataChangeRecord::setSolarChanged, &ModelSetupDataChangeRecord::solarChanged},
    {"turbulence", &ModelSetupDataChangeRecord::setTurbulenceChanged, &ModelSetupDataChangeRecord::turbulenceChanged},
    {"solutionType", &ModelSetupDataChangeRecord::setSolutionTypeChanged, &ModelSetupDataChangeRecord::solutionTypeChanged},
    {"dimensionality", &ModelSetupDataChangeRecord::setDimensionalityChanged, &ModelSetupDataChangeRecord::dimensionalityChanged},
    {"gravity", &ModelSetupDataChangeRecord::setGravityChanged, &ModelSetupDataChangeRecord::gravityChanged},
    {"spare", &ModelSetupDataChangeRecord::setSpareChanged, &ModelSetupDataChangeRecord::spareChanged},
    {"calculateSubGroups", &ModelSetupDataChangeRecord::setCalculateSubGroupsChanged, &ModelSetupDataChangeRecord::calculateSubGroupsChanged},
    {"visibility", &ModelSetupDataChangeRecord::setVisibilityChanged, &ModelSetupDataChangeRecord::visibilityChanged},
    {"jouleHeating", &ModelSetupDataChangeRecord::setJouleHeatingChanged, &ModelSetupDataChangeRecord::jouleHeatingChanged},
    {"jouleHeatingToggled", &ModelSetupDataChangeRecord::setJouleHeatingToggled, &ModelSetupDataChangeRecord::jouleHeatingToggled},
};

TEST(ModelSetupDataChangeRecord, EachSetterRaisesOnlyItsFlagInItsByte)
{
    for (std::size_t i = 0; i < std::size(kFlags); ++i) {
        ModelSetupDataChangeRecord r;
        EXPECT_FALSE(r.anyChanged());
        (r.*kFlags[i].set)();
        (r.*kFlags[i].set)(); // twice is once
        for (std::size_t j = 0; j < std::size(kFlags); ++j)
            EXPECT_EQ((r.*kFlags[j].get)(), i == j) << kFlags[i].name << " set, " << kFlags[j].name << " read";
        // The host sees flag i at byte i.
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&r);
        // Runs over the size of the record and not of the table, so an extra byte in the record
        // would have to stay 0 as well.
        for (std::size_t j = 0; j < sizeof r; ++j)
            EXPECT_EQ(bytes[j], i == j ? 1 : 0) << kFlags[i].name;
        // Every flag but the toggle counts as a change.
        EXPECT_EQ(r.anyChanged(), i != 11) << kFlags[i].name;
    }
}

TEST(ModelSetupDataChangeRecord, ToggleAloneIsNoChange)
{
    ModelSetupDataChangeRecord r;
    r.setJouleHeatingToggled();
    EXPECT_TRUE(r.jouleHeatingToggled());
    EXPECT_FALSE(r.anyChanged());
    // The toggle raised before does not stop a real change from counting.
    r.setJouleHeatingChanged();
    EXPECT_TRUE(r.anyChanged());
}

} // namespace
