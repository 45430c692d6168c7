/*
 * Tests control entries, views and groups that are built from fixed-layout records and edited
 * through data sheets. For the initial variable entry, a record makes the entry, the entry fills a
 * sheet, and an edited sheet is applied back against an older one, with a listener and a change
 * record taking note. The range and view tests concentrate on which input is refused and how much
 * of the former state survives a refusal. The group test separates clones, which get a new serial,
 * from copies, which keep theirs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datasets/solver/InitialVariableData.h"
#include "datasets/solver/VariableControlDataSet.h"
#include "model/objects/DataChangeRecord.h"
#include "model/project/PRJCRACGroup.h"
#include "model/setup/PRJControlEntries.h"
#include "model/setup/RecordInitialisers.h"
#include "properties/SolverControlChangeListener.h"

namespace {

// Keeps the initial variable notices and ignores the other kinds. The pointers are borrowed from
// the entries under test.
struct InitListener : SolverControlChangeListener {
    void overallControlChanged(PRJOverallControl*) override {}
    void terminatorChanged(PRJVarTerminator*) override {}
    void terminatorRemoved(unsigned, const qarserial&) override {}
    void variableControlChanged(PRJVarControl*) override {}
    void solverControlChanged(PRJSolControl*) override {}
    void initialVariableChanged(PRJInitVar* r) override { told.push_back(r); }
    std::vector<PRJInitVar*> told;
};

PRJInitVar initialValue(std::uint32_t variable, std::uint32_t type, float value) {
    PRJInitVar::Record r;
    // The variable has to be in the record before the unit initialiser runs, because the unit
    // class is chosen from it.
    r.setUInt32(52, variable);
    initInitVarUnits(r, nullptr);
    r.setUInt32(PRJInitVar::InitType, type);
    r.setFloat(PRJInitVar::UserValue, value);
    r.setUInt32(PRJInitVar::Flags, 0x55);
    return PRJInitVar(r);
}

TEST(PRJInitVar, RecordCarriesEveryField) {
    const PRJInitVar entry = initialValue(7, 1, 20.0f);
    // Class 4 was never set by hand: it is what the unit initialiser picks for variable 7.
    EXPECT_EQ(entry.unitClass, 4u);
    EXPECT_EQ(entry.flags, 0x55u);
    EXPECT_EQ(entry.getStatus(), 1);
    const PRJInitVar::Record out = entry.record();
    // The raw offsets pin the record layout itself, where reading through the named constants
    // would follow any change to them.
    EXPECT_EQ(out.getUInt32(56), 0x55u);
    EXPECT_FLOAT_EQ(out.getFloat(64), 20.0f);
    EXPECT_EQ(out.getUInt32(68), 4u);
    std::ostringstream dump;
    entry.dump(dump);
    EXPECT_EQ(dump.str(), "Variable: 7\ninitType: 1\nuserValue:20\n");
}

TEST(PRJInitVar, FillMapsTheTypeAndShowsTheUnitOfItsClass) {
    struct Case {
        std::uint32_t type;
        unsigned index;
    };
    // Types 0 to 2 map to the same index. Type 3 has no choice of its own and falls back to index
    // 0.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 0}}) {
        qardata::VariableControlDataSet sheet(nullptr, nullptr, nullptr);
        PRJInitVar entry = initialValue(6, c.type, 1.0f);
        entry.unit = 2;
        sheet.currentVariable = 6;
        entry.getData(&sheet);
        // 9 is not among the expected indices, so a getValue that stored nothing would be noticed.
        unsigned index = 9;
        sheet.initialVariableDataFor(6)->getInitialValue().getValue(index);
        EXPECT_EQ(index, c.index) << c.type;
        unsigned unit = 0;
        // Variable 6 shows its unit in the specific power slot, and the entry's unit 2 must arrive
        // there.
        sheet.getUnit(qardata::VariableControlDataSet::SpecificPowerSlot).getValue(unit);
        EXPECT_EQ(unit, 2u);
    }
}

TEST(PRJInitVar, ApplyTakesTheValueTellsTheListenerAndFlagsTheChange) {
    InitListener listener;
    qardata::VariableControlDataSet edited(nullptr, nullptr, &listener);
    qardata::VariableControlDataSet old(nullptr, nullptr, nullptr);
    PRJInitVar entry = initialValue(7, 1, 20.0f);
    edited.currentVariable = old.currentVariable = 7;
    edited.setCurrentVariable(7);
    entry.getData(&edited);
    entry.getData(&old);
    qardata::DataChangeRecord change;
    // Both sheets were filled from the same entry, so this first apply finds no edit and must
    // neither notify nor flag anything.
    entry.setData(&edited, &old, &change);
    EXPECT_TRUE(listener.told.empty());
    EXPECT_FALSE(change.isVariableSettingsChanged());

    ASSERT_TRUE(edited.initialVariableDataFor(7)->getValueProperty()->setValue(30.0));
    entry.setData(&edited, &old, &change);
    EXPECT_FLOAT_EQ(entry.userValue, 30.0f);
    EXPECT_EQ(listener.told, std::vector<PRJInitVar*>{&entry});
    EXPECT_TRUE(change.isVariableSettingsChanged());
    double former = 0.0;
    // Applying also writes to the old sheet: it receives the value the entry held before, 20,
    // while the entry moves on to 30.
    ASSERT_TRUE(old.initialVariableDataFor(7)->getValueProperty()->getModifiedValue(former));
    EXPECT_DOUBLE_EQ(former, 20.0);
}

TEST(PRJRange, BoundsMustBeStrictlyOrdered) {
    PRJRange range(7);
    EXPECT_FLOAT_EQ(range.high2, 1.0f);
    // Equal bounds are refused as well as reversed ones.
    EXPECT_FALSE(range.setRange1(2.0f, 2.0f));
    // Comparisons with NaN do not hold, so a check of the form low < high turns it down too.
    EXPECT_FALSE(range.setRange1(std::nanf(""), 3.0f));
    EXPECT_FLOAT_EQ(range.low1, 0.0f);
    EXPECT_TRUE(range.setRange1(-1.0f, 2.0f));

    PRJRange::RangeValue value;
    value.variable = 7;
    value.word = 9;
    value.low1 = 10.0f;
    value.high1 = 20.0f;
    value.low2 = 5.0f;
    value.high2 = 5.0f;
    // The first range and the word stay stored when the second is refused.
    EXPECT_FALSE(range.set(value));
    EXPECT_EQ(range.word, 9u);
    EXPECT_FLOAT_EQ(range.low1, 10.0f);
    EXPECT_FLOAT_EQ(range.high2, 1.0f);

    // A value for another variable is refused before anything is stored: the word stays 9 instead
    // of becoming 1.
    value.variable = 8;
    value.word = 1;
    EXPECT_FALSE(range.set(value));
    EXPECT_EQ(range.word, 9u);
}

TEST(PRJView, DefaultDumpAndPerspective) {
    PRJView view;
    std::ostringstream dump;
    view.dump(dump);
    const std::string text = dump.str();
    // The three vectors run on without separators, and the line ends after the last one.
    EXPECT_NE(text.find("View from - [ 0, 0, 1 ]View to - [ 0, 0, 0 ]View up - [ 0, 1, 0 ]\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Window size - (1,1)\n"), std::string::npos);
    EXPECT_NE(text.find("Perspective off\nPerspective Distortion - 0\n"), std::string::npos);

    EXPECT_TRUE(view.setPerspective(1, 1.0));
    // Distortion may reach 1.0 but not pass it. The refused calls carry mode 0, so reading mode 1
    // afterwards shows that they changed nothing.
    EXPECT_FALSE(view.setPerspective(0, 1.5));
    EXPECT_FALSE(view.setPerspective(0, std::nan("")));
    double distortion = 0.0;
    EXPECT_EQ(view.getPerspective(distortion), 1u);
    EXPECT_DOUBLE_EQ(distortion, 1.0);
}

TEST(PRJView, RecordRoundTripAndUnusableRecords) {
    PRJView::Record r;
    r.setText(16, 33, "front");
    // Each float holds its own offset, so a value names the place it was read from: viewFrom.x
    // equal to 100 means offset 100.
    for (std::size_t at = 52; at < 136; at += 4) r.setFloat(at, static_cast<float>(at));
    r.setUInt32(136, 1);
    r.setFloat(140, 0.5f);
    const PRJView view(r);
    EXPECT_DOUBLE_EQ(view.viewFrom.x, 100.0);
    EXPECT_DOUBLE_EQ(view.windowSize.y, 92.0);
    PRJView::Record out;
    view.getRecord(out);
    // Bytes 84 to 87 and 96 to 99 are left out of the comparison, so the round trip promises
    // nothing about them.
    for (std::size_t at = 52; at < 144; ++at)
        if (at < 84 || (at >= 88 && at < 96) || at >= 100) {
            EXPECT_EQ(out.data()[at], r.data()[at]) << at;
        }

    std::unique_ptr<PRJView> copy(view.clone());
    EXPECT_FALSE(copy->hasSameSerial(view));
    EXPECT_STREQ(copy->getName(), "front");

    PRJView::Record bad = r;
    bad.setFloat(140, 2.0f);
    // The new name is valid, but the distortion of 2.0 is not. The record must be refused as a
    // whole, with the name untouched.
    bad.setText(16, 33, "renamed");
    EXPECT_FALSE(copy->setFromRecord(bad));
    EXPECT_STREQ(copy->getName(), "front");
    bad.setFloat(140, 0.5f);
    bad.setFloat(104, std::nanf(""));
    EXPECT_FALSE(copy->setFromRecord(bad));
    const PRJView fromBad(bad);
    EXPECT_DOUBLE_EQ(fromBad.viewFrom.z, 1.0);  // the default view is kept
    bad.setFloat(104, 3.0f);
    const qarserial before = copy->serial();
    // An accepted record replaces the contents, name included, but the view stays the same object
    // to others because its serial does not change.
    EXPECT_TRUE(copy->setFromRecord(bad));
    EXPECT_STREQ(copy->getName(), "renamed");
    EXPECT_EQ(copy->serial(), before);
}

TEST(PRJGroup, ClonesRenewTheSerialCopiesKeepIt) {
    recordinit::Record<recordinit::size::group> r;
    initGroupRecord(r, "CRAC row", 1);
    ReferenceIdentity identity;
    // The name field starts at offset 16 of the record and is copied whole into the identity.
    std::memcpy(identity.name, r.data() + 16, ReferenceIdentity::nameSize);
    PRJCRACGroup group(identity, 3);
    std::unique_ptr<PRJGroup> clone(group.clone());
    EXPECT_FALSE(clone->hasSameSerial(group));
    EXPECT_EQ(clone->getGroupNumber(), 3);
    EXPECT_STREQ(clone->getName(), "CRAC row");
    const PRJCRACGroup copy(group);
    EXPECT_TRUE(copy.hasSameSerial(group));
    const PRJCRACGroup empty;
    EXPECT_EQ(empty.getGroupNumber(), 0);
}

}  // namespace
