/*
 * Checks the exchange between model objects and their property sheets. getData fills a sheet from
 * the object, the test edits that sheet, and setData applies the edits, puts the former values
 * into a second sheet and raises flags in a DataChangeRecord. Attachment edits also reach the
 * host, whose notices are compared in content and number. The sheet shows the object as it was at
 * the fill, so the starting state must be set before it.
 */
#include "Attributes.h"
#include "TransfObjFixture.h"
#include "tests/datasets/HostNotifier.h"

#include "datasets/object/CutoutDataSet.h"
#include "datasets/object/LocationDataSet.h"
#include "model/entity/PRJNotes.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJCuboid.h"
#include "model/objects/PRJCutOut.h"
#include "model/objects/PRJOverAll.h"

using namespace qardata;

namespace {

class Block : public PRJCuboid {
public:
    // The type code is chosen per object, because setData treats some types, such as 5 and 13, in
    // their own way.
    explicit Block(int type = 1) : type(type) {}
    PRJTransfObj* clone() const override { return new Block(*this); }
    int getObjectType() const override { return type; }
    bool canDeactivate() const override { return deactivatable; }
    // Counts the hook calls, so a test can see that a change went through the hook and how often.
    void onTransformChanged() override { ++changes; }
    int type;
    bool deactivatable = true;
    int changes = 0;
};

// A filled sheet and an empty old one, as the host hands them back.
struct Edit {
    // Fills only the sheet to be edited. The old one stays empty until setData writes the former
    // values into it, so an object needs its starting state before its Edit is made.
    explicit Edit(PRJTransfObj& o, HostNotifier* host = nullptr) : next(host), old(host) { o.getData(&next); }
    LocationDataSet next;
    LocationDataSet old;
    DataChangeRecord record;
};

} // namespace

TEST(SheetExchange, FillShowsTheObject)
{
    Block b;
    b.setName("box");
    b.scale(2, 3, 4);
    b.translate(1, 2, 3);
    b.setHidden(1);
    b.setNotes(new PRJNotes("remember"));
    LocationDataSet s(nullptr);
    b.getData(&s);
    std::string text;
    s.name.getValue(text);
    EXPECT_EQ(text, "box");
    double v = 0;
    // Members count from 0, so 2 is z here and 1 is y in the size below.
    s.position.getMember(2)->getValue(v);
    EXPECT_DOUBLE_EQ(v, 3.0);
    s.size.getMember(1)->getValue(v);
    EXPECT_DOUBLE_EQ(v, 3.0);
    bool flag = false;
    s.hide.getValue(flag);
    EXPECT_TRUE(flag);
    auto* notes = dynamic_cast<NoteDataSet*>(s.getNoteDataSet());
    notes->getNoteProperty()->getValue(text);
    EXPECT_EQ(text, "remember");
    // A second fill does not overwrite the first.
    b.setName("other");
    b.getData(&s);
    s.name.getValue(text);
    EXPECT_EQ(text, "box");
}

TEST(SheetExchange, SheetsOfAnotherClassChangeNothing)
{
    Block b;
    NoteDataSet notes;
    b.getData(&notes);
    LocationDataSet s(nullptr);
    DataChangeRecord r;
    s.name.setValue("renamed");
    // The wrong class is tried once as the old sheet and once as the new one. Either way the edit
    // is dropped as a whole, and the name stays empty.
    b.setData(&s, &notes, r);
    b.setData(&notes, &s, r);
    EXPECT_STREQ(b.getName(), "");
    EXPECT_FALSE(r.isNameChanged());
}

TEST(SheetExchange, EditingOnePositionMovesAlongThatAxisOnly)
{
    Block b;
    b.translate(1, 2, 3);
    Edit e(b);
    // Member 1 is y. The sheet still holds 1 and 3 for the other axes, which must come out
    // unchanged.
    e.next.position.getMember(1)->setValue(10.0);
    b.setData(&e.next, &e.old, e.record);
    expectVector(b.getPosition(), 1, 10, 3);
    EXPECT_TRUE(e.record.isModelChanged());
    double old = 0;
    e.old.position.getMember(1)->getValue(old);
    EXPECT_DOUBLE_EQ(old, 2.0);
}

TEST(SheetExchange, SizeNameAndUnit)
{
    // Type 13 makes a rename raise the monitor point flag in addition to the general name flag.
    Block monitor(13);
    monitor.setName("probe");
    Edit e(monitor);
    e.next.size.getMember(0)->setValue(5.0);
    e.next.name.setValue("probe 2");
    e.next.lengthUnit.setValue(2);
    monitor.setData(&e.next, &e.old, e.record);
    expectVector(monitor.getSize(), 5, 1, 1, 1e-12);
    EXPECT_STREQ(monitor.getName(), "probe 2");
    EXPECT_TRUE(e.record.isNameChanged());
    EXPECT_TRUE(e.record.isMonitorPointNameChanged());
    EXPECT_EQ(monitor.getLengthUnit(), 2);
    EXPECT_TRUE(e.record.isValuesChanged());
    std::string oldName;
    e.old.name.getValue(oldName);
    EXPECT_EQ(oldName, "probe");
}

TEST(SheetExchange, DeActivationNeedsPermissionButAlwaysRaisesItsFlags)
{
    Block fixed;
    fixed.deactivatable = false;
    Edit e(fixed);
    e.next.deActivate.setValue(true);
    fixed.setData(&e.next, &e.old, e.record);
    EXPECT_EQ(fixed.isDeactivated(), 0);
    // The flags go up although the state stayed 0, so they tell that the switch was edited and not
    // that the object changed.
    EXPECT_TRUE(e.record.isModelChanged());
    EXPECT_TRUE(e.record.isVisibilityChanged());
    EXPECT_TRUE(e.record.isPowerChanged());
    EXPECT_TRUE(e.record.isPresenceChanged());
    EXPECT_TRUE(e.record.isChangeFlag13());
    EXPECT_FALSE(e.record.isChangeFlag19());
    Block assembly(5);
    Edit a(assembly);
    a.next.deActivate.setValue(true);
    assembly.setData(&a.next, &a.old, a.record);
    EXPECT_EQ(assembly.isDeactivated(), 1);
    // Flag 19 stayed down for the refused object of type 1 and goes up for this permitted one of
    // type 5.
    EXPECT_TRUE(a.record.isChangeFlag19());
}

TEST(SheetExchange, CollapseAndSwitches)
{
    Block b;
    Edit e(b);
    // One list index carries both settings: the first argument returns as the direction 2, the
    // second as the collapse value 3.
    e.next.collapse.setValue(CollapseEnum::modelCodeToIndex(2, 3));
    e.next.hide.setValue(true);
    e.next.localizeGrid.setValue(true);
    b.setData(&e.next, &e.old, e.record);
    EXPECT_EQ(b.getCollapsedTo(), 3);
    EXPECT_EQ(b.getCollapseDirection(), 2);
    EXPECT_EQ(b.isHidden(), 1);
    EXPECT_EQ(b.getLocalizedGrid(), 1);
    EXPECT_TRUE(e.record.isDisplayChanged());
}

TEST(SheetExchange, NotesAreCreatedAndEmptied)
{
    Block b;
    {
        Edit e(b);
        auto* note = dynamic_cast<NoteDataSet*>(e.next.getNoteDataSet())->getNoteProperty();
        note->setValue("typed");
        b.setData(&e.next, &e.old, e.record);
        ASSERT_NE(b.getNotes(), nullptr);
        EXPECT_STREQ(b.getNotes()->getText(), "typed");
    }
    Edit e(b);
    // Emptying the text keeps the existing note object and only clears what it holds. An object
    // that never had a note, like the one further down, does not get one for an empty text.
    dynamic_cast<NoteDataSet*>(e.next.getNoteDataSet())->getNoteProperty()->setValue("");
    b.setData(&e.next, &e.old, e.record);
    ASSERT_NE(b.getNotes(), nullptr);
    EXPECT_STREQ(b.getNotes()->getText(), "");
    std::string old;
    dynamic_cast<NoteDataSet*>(e.old.getNoteDataSet())->getNoteProperty()->getValue(old);
    EXPECT_EQ(old, "typed");
    Block quiet;
    Edit q(quiet);
    dynamic_cast<NoteDataSet*>(q.next.getNoteDataSet())->getNoteProperty()->setValue("");
    quiet.setData(&q.next, &q.old, q.record);
    EXPECT_EQ(quiet.getNotes(), nullptr);
}

TEST(SheetExchange, GeometrySnapshotRestoresThePlacementThroughTheChangeHook)
{
    Block b;
    b.translate(4, 0, 0);
    Edit e(b);
    // The snapshot holds x = 4. The move after it leads to x = 14, which setData must undo and
    // store as the old state.
    e.next.storeGeometryState(&b, 0);
    b.translate(10, 10, 10);
    // Fills the cache at the moved place, so a restore that forgot to drop it would return the
    // wrong box.
    b.getCachedGlobalBox();
    int before = b.changes;
    b.setData(&e.next, &e.old, e.record);
    expectVector(b.getPosition(), 4, 0, 0);
    EXPECT_EQ(b.changes, before + 1); // children would follow
    expectBox(b.getCachedGlobalBox(), 4, 5, 0, 1, 0, 1);
    ASSERT_NE(e.old.getGeometryState(), nullptr);
    EXPECT_DOUBLE_EQ(e.old.getGeometryState()->getRecord().getDouble(PRJTransfObjRecord::Translation), 14.0);
    // Restoring a placement by itself does not raise the model flag, unlike an edited position.
    EXPECT_FALSE(e.record.isModelChanged());
}

TEST(SheetExchange, GridConstraintsByDirectionAndForAll)
{
    PRJGridConstraintP x, all;
    makeConstraint(x, 1);
    makeConstraint(all, 1);
    HostNotifier host;
    Block b;
    {
        Edit none(b, &host);
        // Clearing an empty group still counts as a grid change, but the host hears nothing.
        none.next.getAttachments().getGridConstraintAttachmentGroup()->setAttachment(nullptr);
        b.setData(&none.next, &none.old, none.record);
        EXPECT_TRUE(none.record.isGridChanged());
        EXPECT_TRUE(host.notices.empty()); // nothing was attached before
    }
    {
        Edit e(b, &host);
        // Parts count from 0 and directions from 1, so part 0 becomes direction 1, which is also
        // the 1 in the notice.
        e.next.getAttachments().getGridConstraintAttachmentGroup()->setPartAttachment(0, &x);
        b.setData(&e.next, &e.old, e.record);
        EXPECT_EQ(b.getGridConstraint(1, 0), &x);
        EXPECT_TRUE(e.record.hasChangedAttributeType(11));
        ASSERT_EQ(host.notices.size(), 1u);
        EXPECT_EQ(host.notices[0], (HostNotifier::Notice{"attach", &x, &b, 0, 1, 0}));
    }
    host.notices.clear();
    {
        Edit e(b, &host);
        e.next.getAttachments().getGridConstraintAttachmentGroup()->setAttachment(&all);
        b.setData(&e.next, &e.old, e.record);
        for (int d = 1; d <= 3; ++d)
            EXPECT_EQ(b.getGridConstraint(d, 0), &all);
        ASSERT_EQ(host.notices.size(), 1u);
        // Attaching to all three directions sends a single notice with direction 0, not one per
        // direction.
        EXPECT_EQ(host.notices[0], (HostNotifier::Notice{"attach", &all, &b, 0, 0, 0}));
        PRJProperty* before = nullptr;
        // The old sheet keeps the former attachment by part, so the earlier one on x can still be
        // found.
        e.old.getAttachments().getGridConstraintAttachmentGroup()->getModifiedPartAttachment(0, before);
        EXPECT_EQ(before, &x);
    }
    host.notices.clear();
    Edit clear(b, &host);
    clear.next.getAttachments().getGridConstraintAttachmentGroup()->setAttachment(nullptr);
    b.setData(&clear.next, &clear.old, clear.record);
    EXPECT_EQ(b.getGridConstraint(2, 0), nullptr);
    ASSERT_EQ(host.notices.size(), 1u);
    // A detach notice has no attribute pointer and names the type code 11 instead. It too is sent
    // once for all directions.
    EXPECT_EQ(host.notices[0], (HostNotifier::Notice{"detach", nullptr, &b, 11, 0, 0}));
}

TEST(SheetExchange, CutOutFacesAndAmbients)
{
    HostNotifier host;
    TypedAttribute ambient(9);
    PRJCutOut c;
    // Face 3 appears as part 2 in the sheet, because faces count from 1 and parts from 0.
    c.setFaceSymmetry(3);
    CutoutDataSet next(&host, false), old(&host, false);
    c.getData(&next);
    EXPECT_FALSE(next.collapse.isValid());
    EXPECT_FALSE(next.localizeGrid.isValid());
    EXPECT_FALSE(next.getAttachments().getProperty(1152)->isValid());
    unsigned index = 0;
    next.getBoundaryTypeGroup()->getPart(2)->getValue(index);
    EXPECT_EQ(index, 1u);
    // One face differs from the others, so the entry for the whole group cannot show a single
    // value.
    EXPECT_EQ(next.getBoundaryTypeGroup()->getPrototype()->getState(), StateDiffer);

    next.getBoundaryTypeGroup()->getPart(4)->setValue(1);
    // Part 1 stands for face 2, which is the level asked for below.
    next.getAmbientAttachments()->setPartAttachment(1, &ambient);
    DataChangeRecord r;
    c.setData(&next, &old, r);
    EXPECT_EQ(c.getFaceBoundary(5), 1);
    EXPECT_EQ(c.getFaceBoundary(3), 1);
    EXPECT_EQ(c.getAttribute(9, 2), &ambient);
    EXPECT_TRUE(r.hasChangedAttributeType(9));

    CutoutDataSet allNext(&host, false), allOld(&host, false);
    c.getData(&allNext);
    // A value set on the prototype goes to all six faces and replaces the mixed state left by the
    // first edit.
    allNext.getBoundaryTypeGroup()->getPrototype()->setValue(0);
    c.setData(&allNext, &allOld, r);
    for (int f = 1; f <= 6; ++f)
        EXPECT_EQ(c.getFaceBoundary(f), 0) << f;
    // Starts at 9 so that the expected 0 must have been written. Faces 3 and 5 were 1 before, yet
    // the old prototype gives the value of face 1.
    unsigned previous = 9;
    allOld.getBoundaryTypeGroup()->getPrototype()->getValue(previous);
    EXPECT_EQ(previous, 0u); // face 1 was open before
}

TEST(SheetExchange, OverallSheetAlwaysSaysSystem)
{
    HostNotifier host;
    PRJOverAll o(1);
    o.setName("domain");
    CutoutDataSet s(&host, true);
    o.getData(&s);
    std::string text;
    s.name.getValue(text);
    // The sheet shows this fixed text even though the object is named "domain".
    EXPECT_EQ(text, "System");
    EXPECT_TRUE(s.name.getFlag());
    EXPECT_FALSE(s.deActivate.isValid());
    EXPECT_FALSE(s.hide.isValid());
    EXPECT_FALSE(s.getAttachments().getGridConstraintAttachmentGroup()->isValid());
    NoteDataSet notes;
    o.getData(&notes); // not a location sheet: nothing happens
}

TEST(SheetExchange, ModelConfigurationFluid)
{
    HostNotifier host;
    TypedAttribute air(1), water(1);
    PRJOverAll o(1);
    o.attachFluid(&air);
    AttachmentProperty next("fluidAttachment", &host, 1, 1197), old("fluidAttachment", &host, 1, 1197);
    o.fillFluidProperty(next);
    // Handing back an unedited property reports no change, leaves the fluid attached and sends no
    // notice. That is why the total below is one.
    EXPECT_FALSE(o.setModelConfigAttachment(next, old));
    EXPECT_EQ(o.getFluid(), &air);
    next.setAttachment(&water);
    EXPECT_TRUE(o.setModelConfigAttachment(next, old));
    EXPECT_EQ(o.getFluid(), &water);
    EXPECT_EQ(old.getAttachment(), &air);
    ASSERT_EQ(host.notices.size(), 1u);
    EXPECT_EQ(host.notices[0].attribute, &water);
}

TEST(SheetExchange, MaterialEditsNotifyTheHost)
{
    HostNotifier host;
    TypedAttribute metal(2);
    struct Solid : Block {
        // Accepts only type 2 at level 0 and answers false for anything else.
        bool attachAttribute(PRJProperty* a, int level) override
        {
            if (a && a->getType() == 2 && level == 0) {
                attachmentTable().attach(a, "material", "object");
                return true;
            }
            return false;
        }
        PRJProperty* getAttribute(int kind, int level) const override
        {
            if (kind != 2 || level != 0)
                return nullptr;
            // With nothing attached the cast passes the null on, which getAttributeState turns
            // into 0.
            return dynamic_cast<PRJProperty*>(attachmentTable().find("material", "object"));
        }
        int getAttributeState(int kind, int level) const override { return getAttribute(kind, level) ? 3 : 0; }
        // Registers the kind at construction, before anything is attached or looked up under it.
        Solid() { attachmentTable().addKind("material"); }
    };
    Solid s;
    Edit e(s, &host);
    e.next.getAttachments().setMaterialAttachment(&metal, false);
    s.setData(&e.next, &e.old, e.record);
    EXPECT_EQ(s.getAttribute(2, 0), &metal);
    EXPECT_TRUE(e.record.hasChangedAttributeType(2));
    // One material edit gives three notices in a fixed order: the attachment, the material, and a
    // closing "edited" that names neither attribute nor object.
    ASSERT_EQ(host.notices.size(), 3u);
    EXPECT_EQ(host.notices[0].what, "attach");
    EXPECT_EQ(host.notices[1].what, "material");
    EXPECT_EQ(host.notices[2], (HostNotifier::Notice{"edited", nullptr, nullptr, 1, 0, 0}));
}
