/*
 * Exercises the attribute base through a minimal subclass, and the PCB primitive kind at the end.
 * Values enter an attribute either from a byte record or from an edited data sheet, and leave it
 * through a sheet, an envelope or printed text. An edit passes three objects together: the sheet
 * with new values, a sheet that receives the replaced ones, and a change record. Other tests
 * follow shared attachments through cloning and check the column layout of printed lines.
 */
#include "model/attributes/PRJProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <iomanip>
#include <sstream>

#include "datasets/attribute/AttributeDataSet.h"
#include "model/attributes/PRJFluidP.h"
#include "model/attributes/PRJPCBPrimitiveP.h"
#include "model/entity/PRJNotes.h"
#include "model/objects/DataChangeRecord.h"
#include "tests/model/attributes/RecordHelpers.h"

namespace {

// The least attribute: the base with its defaults.
class Plain : public PRJProperty {
public:
    Plain() = default;
    explicit Plain(const unsigned char* record) : PRJProperty(record) {}
    // The copy constructor alone would leave the clone with the original's serial, so it is
    // renewed before the copy is handed out; the caller owns the result.
    Plain* clone() const override {
        auto* c = new Plain(*this);
        c->renewSerial();
        return c;
    }
    bool readOnly = false;
    bool refuse = false;
    bool isReadOnly() const override { return readOnly; }
    bool isValidName(std::string name) const override { return !refuse && name != "reserved"; }
};

TEST(PRJProperty, RecordFrameGivesSerialAndABoundedOneLineName) {
    // The name field covers bytes 16 to 48, 33 in all. Filling it completely leaves no room for a
    // terminator, so the attribute must cut the name at 32 characters itself. Byte 20 is index 4
    // of the name, where the line break has to come back as a space.
    auto r = framedRecord<64>(7, nullptr);
    std::memset(r.data() + 16, 'x', 33);  // no terminating NUL in the field
    r.data()[20] = '\n';
    Plain a(r.data());
    EXPECT_EQ(std::strlen(a.getName()), 32u);
    EXPECT_EQ(a.getName()[4], ' ');
    EXPECT_EQ(serialIndex(a), 7u);
    EXPECT_EQ(a.getStatus(), 0) << "the base ignores the record's status word";

    // Here the first serial word is zero while the other three hold 0x11, 0x22 and 0x33, so a zero
    // index is enough for the whole serial to count as null.
    auto blank = framedRecord<64>(0, "fresh");
    Plain b(blank.data());
    EXPECT_NE(serialIndex(b), 0u) << "a null serial is replaced";
    EXPECT_STREQ(b.getName(), "fresh");
}

TEST(PRJProperty, SheetCarriesNameAndOnlyExistingNotes) {
    Plain a;
    a.setName("Steel");
    qardata::AttributeDataSet sheet("Attribute");
    a.getData(&sheet);
    std::string value;
    sheet.getNameProperty()->getValue(value);
    EXPECT_EQ(value, "Steel");
    // An attribute without notes leaves the property unset, which a reader of the sheet can tell
    // apart from notes with an empty text.
    EXPECT_EQ(sheet.getNoteDataSet()->getNoteProperty()->getState(), qardata::StateUnset);

    a.setNotes(new PRJNotes("rolled"));
    qardata::AttributeDataSet withNotes("Attribute");
    a.getData(&withNotes);
    withNotes.getNoteDataSet()->getNoteProperty()->getValue(value);
    EXPECT_EQ(value, "rolled");
}

TEST(PRJProperty, ReadOnlyAttributeFlagsEveryPropertyOfItsSheet) {
    Plain a;
    a.readOnly = true;
    qardata::AttributeDataSet sheet("Attribute");
    a.getData(&sheet);
    EXPECT_TRUE(sheet.getNameProperty()->getFlag());
    EXPECT_TRUE(sheet.getNoteDataSet()->getNoteProperty()->getFlag());
}

// Bundles the three arguments of setData. A test fills the edited sheet through the helpers, and
// setData then puts replaced values into previous and marks consequences in change.
struct Edit {
    qardata::AttributeDataSet edited{"Attribute"};
    qardata::AttributeDataSet previous{"Attribute"};
    qardata::DataChangeRecord change;
    void name(const std::string& n) { edited.getNameProperty()->setValue(n); }
    void notes(const std::string& n) { edited.getNoteDataSet()->getNoteProperty()->setValue(n); }
};

TEST(PRJProperty, RenameKeepsTheOldNameInTheOldSheetAndFlagsOnlyFluids) {
    Plain a;
    a.setName("Old");
    Edit e;
    // The sheet path flattens line breaks just as the record path does, so a name stays on one
    // line whichever way it arrives.
    e.name("New\nName");
    a.setData(&e.edited, &e.previous, &e.change);
    EXPECT_STREQ(a.getName(), "New Name");
    std::string old;
    EXPECT_TRUE(e.previous.getNameProperty()->getModifiedValue(old));
    EXPECT_EQ(old, "Old");
    EXPECT_FALSE(e.change.isFluidNameChanged());

    PRJFluidP fluid;
    Edit f;
    f.name("Air");
    fluid.setData(&f.edited, &f.previous, &f.change);
    EXPECT_STREQ(fluid.getName(), "Air");
    EXPECT_TRUE(f.change.isFluidNameChanged());
}

TEST(PRJProperty, RefusedNameChangesNothing) {
    Plain a;
    a.setName("Keep");
    Edit e;
    // isValidName in Plain turns this name down. The refusal must also leave the previous sheet
    // unmodified, otherwise an undo would see a rename that did not happen.
    e.name("reserved");
    a.setData(&e.edited, &e.previous, &e.change);
    EXPECT_STREQ(a.getName(), "Keep");
    std::string old;
    EXPECT_FALSE(e.previous.getNameProperty()->getModifiedValue(old));
}

TEST(PRJProperty, NotesEditedToEmptyKeepTheNotesObjectAndCreateNone) {
    Plain with;
    auto* notes = new PRJNotes("text");
    with.setNotes(notes);
    Edit e;
    e.notes("");
    with.setData(&e.edited, &e.previous, &e.change);
    // Comparing pointers, not texts, shows that the existing notes object is emptied in place
    // rather than replaced.
    ASSERT_EQ(with.getNotes(), notes);
    EXPECT_STREQ(notes->getText(), "");
    std::string old;
    EXPECT_TRUE(e.previous.getNoteDataSet()->getNoteProperty()->getModifiedValue(old));
    EXPECT_EQ(old, "text");

    Plain without;
    Edit empty;
    // Empty text for an attribute without notes is no reason to create an object; the later edit
    // to "new" is what creates one.
    empty.notes("");
    without.setData(&empty.edited, &empty.previous, &empty.change);
    EXPECT_EQ(without.getNotes(), nullptr);

    Edit text;
    text.notes("new");
    without.setData(&text.edited, &text.previous, &text.change);
    ASSERT_NE(without.getNotes(), nullptr);
    EXPECT_STREQ(without.getNotes()->getText(), "new");
}

TEST(PRJProperty, SheetsOfAnotherClassAreIgnored) {
    Plain a;
    a.setName("Same");
    a.getData(nullptr);
    a.setData(nullptr, nullptr, nullptr);
    Edit e;
    e.name("Other");
    // Without a previous sheet the whole edit is dropped, although the edited sheet itself is
    // valid.
    a.setData(&e.edited, nullptr, &e.change);
    EXPECT_STREQ(a.getName(), "Same");
}

TEST(PRJProperty, CloneAttachmentsCopiesAnAttributeHeldTwiceOnce) {
    Plain holder;
    holder.attachmentTable().addKind("a");
    holder.attachmentTable().addKind("b");
    Plain shared;
    holder.attachmentTable().attach(&shared, "a", "property");
    holder.attachmentTable().attach(&shared, "b", "property");
    // These two collections carry the state of one cloning pass. The second attachment finds the
    // copy made for the first, so both end up at the same object and the map holds one entry.
    std::set<Interface::IProperty*> done;
    std::map<Interface::IProperty*, Interface::IProperty*> copies;
    holder.cloneAttachments(done, copies);
    auto* first = holder.attachmentTable().find("a", "property");
    EXPECT_NE(first, &shared);
    EXPECT_EQ(first, holder.attachmentTable().find("b", "property"));
    // Both uses move from the original to the copy: shared drops to 0 and the copy, checked below,
    // reaches 2.
    EXPECT_EQ(shared.getUseCount(), 0);
    EXPECT_EQ(copies.size(), 1u);
    std::unique_ptr<Plain> copy(dynamic_cast<Plain*>(first));
    EXPECT_EQ(copy->getUseCount(), 2);
    // The copy is declared after holder and therefore destroyed before it. Detaching both entries
    // first keeps the holder's table from referring to a deleted attribute.
    holder.attachmentTable().detach("a", "property");
    holder.attachmentTable().detach("b", "property");
}

TEST(PRJProperty, EnvelopeOfTheBaseIsLeftAsItWas) {
    Plain a;
    AttributeRecord r;
    // A recognisable type code is planted in word 0, so that any write by the base would show.
    r.setUInt32(0, 99);
    a.getAttributeRecord(r);
    EXPECT_EQ(r.getTypeCode(), 99u);
}

TEST(PRJProperty, ValueLinesAndHeader) {
    std::ostringstream out;
    // A negative indent counts as none: "Label" ends at column 20 after 15 blanks, exactly as with
    // indent 0 below.
    PRJProperty::printValue(out, -3, "Label", 5.0f, 2);
    EXPECT_EQ(out.str().substr(0, 20), std::string(15, ' ') + "Label");
    out.str("");
    // The alignment flag stays on a stream until changed, so printValue has to set right alignment
    // itself.
    out << std::left;  // a host's earlier output does not shift the labels
    PRJProperty::printValue(out, 0, "Label", 5.0f, 2);
    EXPECT_EQ(out.str().substr(0, 20), std::string(15, ' ') + "Label");
    out.str("");
    Plain a;
    a.setName("A");
    a.printHeader(out);
    PRJProperty::printValue(out, 2, "TotalPower", 5.0f, 0);
    const std::string text = out.str();
    const std::string rule(40, '-');
    EXPECT_EQ(text.find("\n" + rule + "\n"), 0u);
    EXPECT_NE(text.find("Name - A\n"), std::string::npos);
    EXPECT_NE(text.find(rule + "\n" + rule + "\n"), std::string::npos);
    // Ten letters behind at least 18 blanks end at column 28 or later for indent 2, against column
    // 20 for indent 0.
    EXPECT_NE(text.find(std::string(18, ' ') + "TotalPowerValue = 5.000000e+00 Unit = 0\n"), std::string::npos);
}

TEST(PRJPCBPrimitiveP, SidesAndTheBaseSheet) {
    auto r = framedRecord<60>(3, "Board");
    // The four values are roughness and component height for side 0, then the same pair for the
    // other side. Any nonzero side, such as 1 or 7, reads the second pair.
    PRJPCBPrimitiveP p(r.data(), 1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(p.getType(), 1000u);
    EXPECT_EQ(p.getStatus(), 0);
    EXPECT_STREQ(p.getName(), "Board");
    for (int side : {1, 7}) {
        EXPECT_EQ(p.getComponentHeight(side), 4.0f);
        EXPECT_EQ(p.getRoughnessHeight(side), 3.0f);
    }
    EXPECT_EQ(p.getComponentHeight(0), 2.0f);
    p.setValues(5, 6, 7, 8);
    EXPECT_EQ(p.getRoughnessHeight(0), 5.0f);
    std::unique_ptr<PRJProperty> copy(p.clone());
    EXPECT_NE(serialIndex(*copy), serialIndex(p));
    EXPECT_EQ(static_cast<PRJPCBPrimitiveP&>(*copy).getComponentHeight(1), 8.0f);
    AttributeRecord envelope;
    p.getAttributeRecord(envelope);
    EXPECT_EQ(envelope, AttributeRecord());
    std::ostringstream out;
    p.dump(out);
    EXPECT_NE(out.str().find("                 Top =  \n"), std::string::npos);
    EXPECT_NE(out.str().find("ComponentHeightValue = 8.000000e+00 Unit = 0"), std::string::npos);
}

}  // namespace
