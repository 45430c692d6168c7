/*
 * Checks the starting values a subdomain holds for its flow variables. They live in a list with
 * one entry per variable that has been set; a variable without an entry shows as zero on the
 * sheet. Edits travel from the sheet through setData into that list, in single precision. The
 * remaining checks cover the object's codes, visiting and dumping.
 */
#include <gtest/gtest.h>

#include "datasets/object/InitialSubDomainDataSet.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJInitialSubDomain.h"
#include "core/DisplayUnitRecord.h"
#include "tests/support/NullAttributeNotifier.h"

#include <cstring>
#include <sstream>

namespace {

// Supplies display units: index 0 for everything except velocity, so a 2 on the sheet proves that
// the host was asked.
struct UnitHost : NullAttributeNotifier {
    void getUnitIndexRecord(DisplayUnitRecord& record) override
    {
        record.units.fill(0);
        record.units[10] = 2;  // velocity
        record.units[44] = -5; // no unit: left alone
    }
};

TEST(InitialSubDomainTest, ANewSubDomainShowsZeroForEveryVariable)
{
    UnitHost host;
    PRJInitialSubDomain domain;
    EXPECT_EQ(domain.getObjectType(), 11);
    EXPECT_EQ(domain.getStatus(), 1);
    EXPECT_EQ(domain.clone(), nullptr);
    qardata::InitialSubDomainDataSet sheet(&host);
    domain.getData(&sheet);
    double value = -1.0;
    for (qardata::NumericValue<double>* p : {&sheet.xVelocity, &sheet.pressure, &sheet.temperature, &sheet.density}) {
        // Reset for each field, so a getValue that writes nothing cannot pass on an earlier zero.
        value = -1.0;
        EXPECT_TRUE(p->getValue(value));
        EXPECT_EQ(value, 0.0);
    }
    unsigned unit = 0;
    sheet.velocityUnit.getValue(unit);
    EXPECT_EQ(unit, 2u);
    EXPECT_FALSE(sheet.deActivate.isValid());
    EXPECT_FALSE(sheet.localizeGrid.isValid());
    EXPECT_FALSE(sheet.collapse.isValid());
}

TEST(InitialSubDomainTest, SettingAValueMakesOneUserEntryAndReplacesItLater)
{
    PRJInitialSubDomain domain;
    PRJInitVarList& list = domain.getInitialValues();
    PRJInitialSubDomain::setInitialValue(list, 7, 35.0f);
    ASSERT_EQ(list.size(), 1u);
    const PRJInitVar* entry = list.find(7);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->record().getInt32(60), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(entry->record().data() + 16), "Initial Value");
    // Setting the same variable again must replace its entry, not add a second one.
    PRJInitialSubDomain::setInitialValue(list, 7, 40.0f);
    EXPECT_EQ(list.size(), 1u);
    float value = 0.0f;
    EXPECT_TRUE(PRJInitialSubDomain::getInitialValue(list, 7, value));
    EXPECT_EQ(value, 40.0f);
    // For a variable without an entry, the call returns false and leaves the caller's value
    // untouched.
    value = 3.0f;
    EXPECT_FALSE(PRJInitialSubDomain::getInitialValue(list, 1, value));
    EXPECT_EQ(value, 3.0f);
}

TEST(InitialSubDomainTest, EditsStoreSinglePrecisionAndTheOldSheetKeepsThePreviousValue)
{
    NullAttributeNotifier host;
    PRJInitialSubDomain domain;
    qardata::InitialSubDomainDataSet next(&host), old(&host);
    domain.getData(&next);
    domain.getData(&old);
    next.temperature.setValue(0.1);
    qardata::DataChangeRecord change;
    domain.setData(&next, &old, change);
    float stored = 0.0f;
    ASSERT_TRUE(PRJInitialSubDomain::getInitialValue(domain.getInitialValues(), 7, stored));
    // Compared with 0.1f because the sheet's double is narrowed when stored; it would not equal
    // the double 0.1.
    EXPECT_EQ(stored, 0.1f);
    // Only the edited variable gets an entry, although the sheet carries values for the others as
    // well.
    EXPECT_FALSE(PRJInitialSubDomain::getInitialValue(domain.getInitialValues(), 10, stored));
    double previous = -1.0;
    old.temperature.getValue(previous);
    EXPECT_EQ(previous, 0.0);
}

TEST(InitialSubDomainTest, IsVisitedWithoutAFeatureTestAndDumpsAsACuboid)
{
    struct Counter : QARVisitor {
        int visits = 0;
        void visit(PRJInitialSubDomain*) override { ++visits; }
    } counter;
    PRJInitialSubDomain domain;
    // Sets every status bit except the sign, and the visitor must still be called exactly once.
    domain.setStatus(0x7fffffff);
    domain.accept(counter);
    EXPECT_EQ(counter.visits, 1);
    std::ostringstream a, b;
    domain.dump(a);
    domain.PRJCuboid::dump(b);
    EXPECT_EQ(a.str(), b.str());
}

} // namespace
