/*
 * Checks how a project adds, changes, reads and removes time patches, grid patches, views and
 * initial sub-domains through fixed-layout records. A test fills a record with a helper or by
 * offset, adds it to a project, and then uses the serial found in the record's first 16 bytes as
 * the key for later calls. Refusals show in the return value and often in the status code: 1 after
 * a number that is not finite, 2 after reading or changing an unknown serial, 5 after removing
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/assemblies/PRJAssembly.h"
#include "model/objects/PRJInitialSubDomain.h"
#include "model/project/PRJGeometricModel.h"
#include "SetupAccessSupport.h"

using ::testing::_;

namespace {

// Sets no serial, because addTimePatch supplies it. The times are finite and the cell count is
// positive, so a test can spoil one field and know which one caused a refusal.
PRJTimePatch::Record timePatchRecord(const char* name, float start, float end) {
    PRJTimePatch::Record r;
    recordidentity::writeName(r, name);
    r.setFloat(PRJTimePatch::StartTime, start);
    r.setFloat(PRJTimePatch::EndTime, end);
    r.setInt32(PRJTimePatch::NumCells, 4);
    return r;
}

PRJView::Record viewRecord(const Project&, const char* name) {
    PRJView view;
    PRJView::Record r;
    view.getRecord(r);
    // The first 16 bytes are the serial. Zeroing them keeps any identity of the temporary view out
    // of the record that goes to addView.
    std::memset(r.data(), 0, 16);
    recordidentity::writeName(r, name);
    return r;
}

PRJTransfObjRecord subDomainRecord() {
    PRJTransfObjRecord r;
    r.setInt32(PRJTransfObjRecord::ObjectType, 11);
    for (int i = 0; i < 3; ++i) r.setDouble(PRJTransfObjRecord::Size + 8 * static_cast<std::size_t>(i), 1.0);
    return r;
}

// Copies the serial out as four 32-bit words, since a cast of the byte pointer could break
// alignment and aliasing rules. The result of reversed() is the form under which findChildBySerial
// and the sub-domain calls find the object.
qarserial serialOfRecord(const PRJTransfObjRecord& r) {
    std::uint32_t w[4];
    std::memcpy(w, r.data(), 16);
    return qarserial(w[0], w[1], w[2], w[3]).reversed();
}

}  // namespace

TEST(SetupListsTest, TimePatchesTakeANewSerialAndRefuseATakenOne) {
    Project project(0xFFFFFFFFu);
    MockObserver observer;
    project.setChangeObserver(&observer);
    // The four are the first add, the refused repeat, the change and the first removal. The second
    // removal and the last change find no patch and must stay silent.
    EXPECT_CALL(observer, transientSetupChanged(2)).Times(4);

    PRJTimePatch::Record r = timePatchRecord("first", 0.0f, 1.0f);
    ASSERT_TRUE(project.addTimePatch(r));
    // The add wrote the new serial back into r. That makes r the key for the calls below, and
    // makes adding it again a repeat.
    const qarserial serial = recordSerial(r);
    EXPECT_FALSE(serial.reversed().isNull());
    EXPECT_EQ(project.getChangeFlagA(), 1);
    // The same serial again: refused, one patch of that serial, observer told.
    EXPECT_FALSE(project.addTimePatch(r));
    EXPECT_EQ(project.getPRJTimePatchList()->count(), 1u);

    PRJTimePatch::Record change = timePatchRecord("", 2.0f, 3.0f);
    std::memcpy(change.data(), r.data(), 16);
    EXPECT_TRUE(project.changeTimePatch(change));
    PRJTimePatch::Record read;
    std::memcpy(read.data(), r.data(), 16);
    ASSERT_EQ(project.getTimePatchRecord(read), 1);
    EXPECT_FLOAT_EQ(read.getFloat(PRJTimePatch::StartTime), 2.0f);
    EXPECT_STREQ(recordidentity::read(read).name, "first");  // an empty name keeps the patch's

    ReferenceIdentity identity;
    EXPECT_TRUE(project.getTimePatchIdentity(identity, 0).serial == serial);
    // Index 1 is past the only patch. The identity still holds the result of the call before, so
    // the blank serial and name prove that it was cleared and not just left alone.
    project.getTimePatchIdentity(identity, 1);
    EXPECT_TRUE(identity.serial.reversed().isNull());
    EXPECT_EQ(identity.name[0], '\0');

    EXPECT_TRUE(project.removeTimePatch(serial));
    EXPECT_FALSE(project.removeTimePatch(serial));
    EXPECT_EQ(project.getStatusCode(), 5);
    EXPECT_EQ(project.getTimePatchRecord(read), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_FALSE(project.changeTimePatch(change));
}

TEST(SetupListsTest, GridPatchesAreFiledByDirection) {
    Project project(0xFFFFFFFFu);
    GridPatchRecord r;
    // Offset 52 is the direction. The 2 stored here is the same 2 that getCount and
    // getGridPatchIdentity take to pick the patches of one direction.
    r.setInt32(52, 2);
    r.setFloat(56, 0.0f);
    r.setFloat(64, 1.0f);
    recordidentity::writeName(r, "patch");
    ASSERT_TRUE(project.addGridPatch(r));
    EXPECT_EQ(project.getPRJGridPatchList()->getCount(2), 1);
    ReferenceIdentity identity;
    project.getGridPatchIdentity(identity, 2, 0);
    EXPECT_TRUE(identity.serial == recordSerial(r));
    EXPECT_STREQ(identity.name, "patch");
    project.getGridPatchIdentity(identity, 1, 0);
    EXPECT_TRUE(identity.serial.reversed().isNull());
    project.getGridPatchIdentity(identity, 2, 1);
    EXPECT_TRUE(identity.serial.reversed().isNull());
    EXPECT_TRUE(project.removeGridPatch(recordSerial(r)));
    EXPECT_EQ(project.getPRJGridPatchList()->getCount(2), 0);
    EXPECT_FALSE(project.removeGridPatch(recordSerial(r)));
    EXPECT_EQ(project.getStatusCode(), 5);
}

TEST(SetupListsTest, ViewsAreAddedChangedAndRemovedBySerial) {
    Project project(0xFFFFFFFFu);
    PRJView::Record r = viewRecord(project, "front");
    ASSERT_EQ(project.addView(r), 1);
    const qarserial serial = recordSerial(r);
    PRJView::Record read;
    std::memcpy(read.data(), r.data(), 16);
    ASSERT_EQ(project.getViewRecord(read), 1);
    EXPECT_STREQ(recordidentity::read(read).name, "front");

    PRJView::Record bad = r;
    // The record keeps the serial of an existing view, so the refusal can only come from the
    // number and not from a failed look-up.
    bad.setFloat(100, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(project.changeView(bad), 0);
    PRJView::Record other = viewRecord(project, "side");
    other.setFloat(100, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(project.addView(other), 0);
    EXPECT_EQ(project.getStatusCode(), 1);
    EXPECT_EQ(project.getViews().size(), 1u);

    EXPECT_EQ(project.removeView(qarserial(5, 5, 5, 5)), 0);
    EXPECT_EQ(project.getStatusCode(), 5);
    EXPECT_EQ(project.getViews().size(), 1u);
    EXPECT_EQ(project.removeView(serial), 1);
    EXPECT_TRUE(project.getViews().empty());
    // This record was good enough to be added, so what fails now is the look-up of the removed
    // serial, hence status 2 and not 1.
    EXPECT_EQ(project.changeView(r), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
}

TEST(SetupListsTest, InitialSubDomainsLiveInTheSystemAssembly) {
    Project project(0xFFFFFFFFu);
    PRJTransfObjRecord r = subDomainRecord();
    ASSERT_EQ(project.addInitialSubDomain(r), 1);
    const qarserial serial = serialOfRecord(r);
    PRJAssembly* system = project.getPRJGeometricModel()->getSystemAssembly();
    ASSERT_NE(system->findChildBySerial(serial), nullptr);

    EXPECT_EQ(project.setInitialSubDomainValue(serial, 7, 35.0f), 1);
    // A second value for the same variable replaces the first: the domain ends with one initial
    // value, 36, not with two entries.
    EXPECT_EQ(project.setInitialSubDomainValue(serial, 7, 36.0f), 1);
    float value = 0.0f;
    EXPECT_EQ(project.getInitialSubDomainValue(serial, 7, value), 1);
    EXPECT_FLOAT_EQ(value, 36.0f);
    auto* domain = dynamic_cast<PRJInitialSubDomain*>(system->findChildBySerial(serial));
    EXPECT_EQ(domain->getInitialValues().size(), 1u);
    EXPECT_EQ(project.getInitialSubDomainValue(serial, 8, value), 0);

    EXPECT_EQ(project.setInitialSubDomainValue(qarserial(4, 4, 4, 4), 7, 1.0f), 0);
    EXPECT_EQ(project.getStatusCode(), 2);
    EXPECT_EQ(project.removeInitialSubDomain(serial), 1);
    EXPECT_EQ(project.removeInitialSubDomain(serial), 0);
    EXPECT_EQ(project.getStatusCode(), 5);

    // The constructor argument matters here: a project made with 0 refuses both ways of bringing
    // in a sub-domain, while the one made with 0xFFFFFFFF accepts them.
    Project empty(0u);
    EXPECT_EQ(empty.addInitialSubDomain(r), 0);
    EXPECT_EQ(empty.createInitialSubDomain(r), nullptr);
    EXPECT_NE(project.createInitialSubDomain(subDomainRecord()), nullptr);
}

TEST(SetupListsTest, PatchRecordsWithoutNumbersOrTerminatedNamesAreHandled) {
    Project project(0xFFFFFFFFu);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each pass spoils one number of an otherwise good record, so a check that skips one of the
    // three fields fails under that field's offset.
    for (std::size_t field : {static_cast<std::size_t>(PRJTimePatch::StartTime),
                              static_cast<std::size_t>(PRJTimePatch::EndTime),
                              static_cast<std::size_t>(PRJTimePatch::Power)}) {
        PRJTimePatch::Record r = timePatchRecord("bad", 0.0f, 1.0f);
        r.setFloat(field, nan);
        EXPECT_FALSE(project.addTimePatch(r)) << field;
        EXPECT_EQ(project.getStatusCode(), 1);
    }
    EXPECT_EQ(project.getPRJTimePatchList()->count(), 0u);

    // A name filling its whole field: read no further than the field.
    PRJTimePatch::Record r = timePatchRecord("", 0.0f, 1.0f);
    // Fills bytes 16 to 51, which leaves no terminator before the next field at 52. The stored
    // name must stop at 32 characters, so the last four bytes written here must not show up in it.
    std::memset(r.data() + 16, 'N', 36);
    ASSERT_TRUE(project.addTimePatch(r));
    EXPECT_EQ(std::strlen(project.getPRJTimePatchList()->at(0)->getName()), 32u);
    PRJTimePatch::Record change = r;
    // Infinity is refused like NaN, so a test for NaN alone would not be enough.
    change.setFloat(PRJTimePatch::EndTime, std::numeric_limits<float>::infinity());
    EXPECT_FALSE(project.changeTimePatch(change));

    GridPatchRecord grid;
    grid.setInt32(52, 1);
    grid.setFloat(64, nan);
    EXPECT_FALSE(project.addGridPatch(grid));
    EXPECT_EQ(project.getPRJGridPatchList()->getCount(1), 0);
}
