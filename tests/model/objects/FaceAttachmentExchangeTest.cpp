/*
 * Checks the round trip of ambient attachments between a cut-out and the sheet that edits them.
 * FaceEdit fills one data set from the cut-out, a test changes it, and the cut-out then takes the
 * changes over while writing its earlier state into a second data set for undo. The host records a
 * notice for each announced change, so the tests also fix how many notices go out and in what
 * order. Levels on the cut-out count faces from 1, with 0 for the whole box, whereas parts of a
 * sheet count from 0.
 */
#include "Attributes.h"
#include "tests/datasets/HostNotifier.h"

#include "datasets/object/CutoutDataSet.h"
#include "model/objects/DataChangeRecord.h"
#include "model/objects/PRJCutOut.h"

#include <gtest/gtest.h>

using namespace qardata;

// The per-face exchange between an object and an attachment group, shown on
// the ambients of a cut-out: faces 1 to 6 have levels of their own and the
// whole box hangs at level 0.
namespace {

// Serves both as the type code of the attributes and as the key they are looked up by, so the two
// must agree.
constexpr int ambientKind = 9;

// The constructor reads the cut-out at once, so attachments have to be made before it. Only next
// is filled; old stays as built until the exchange writes to it.
struct FaceEdit {
    FaceEdit(PRJCutOut& c, HostNotifier& host) : next(&host, false), old(&host, false) { c.getData(&next); }
    FaceAttachmentProperty& nextFaces() { return *next.getAmbientAttachments(); }
    FaceAttachmentProperty& oldFaces() { return *old.getAmbientAttachments(); }
    CutoutDataSet next;
    CutoutDataSet old;
};

using Notice = HostNotifier::Notice;

} // namespace

TEST(FaceAttachmentExchange, FillShowsOwnFacesAndTheWholeBoxElsewhere)
{
    HostNotifier host;
    // Declared before the cut-out, so they are destroyed after it. The cut-out keeps pointers to
    // these very objects.
    TypedAttribute whole(ambientKind), own(ambientKind);
    PRJCutOut c;
    c.attachAttribute(&whole, 0);
    c.attachAttribute(&own, 4);
    FaceEdit e(c, host);
    for (unsigned i = 0; i < 6; ++i) {
        AttachmentProperty* part = e.nextFaces().getPart(i);
        // Level 4 on the cut-out is part 3 on the sheet.
        EXPECT_EQ(part->getAttachment(), i == 3 ? &own : &whole) << i;
        EXPECT_FALSE(part->isInherited()) << i;
    }
}

TEST(FaceAttachmentExchange, OneValueForAllFacesReplacesEveryFaceAndTheWholeBox)
{
    HostNotifier host;
    TypedAttribute before(ambientKind), after(ambientKind);
    PRJCutOut c;
    c.attachAttribute(&before, 3);
    FaceEdit e(c, host);
    e.nextFaces().setAttachment(&after);
    ASSERT_TRUE(c.setFaceAttachmentProperty(ambientKind, e.nextFaces(), e.oldFaces()));
    // Starts at 0 to include the whole box. State 1 on every level means that each holds the value
    // itself.
    for (int f = 0; f <= 6; ++f) {
        EXPECT_EQ(c.getAttribute(ambientKind, f), &after) << f;
        EXPECT_EQ(c.getAttributeState(ambientKind, f), 1) << f;
    }
    // The old sheet keeps what each face held of its own, for undo.
    EXPECT_EQ(e.oldFaces().getPart(2)->getAttachment(), &before);
    // Face 1 had no ambient, neither its own nor one from the whole box.
    EXPECT_EQ(e.oldFaces().getPart(0)->getAttachment(), nullptr);
    // Only the whole-box attachment is announced.
    ASSERT_EQ(host.notices.size(), 1u);
    // The last field is the level, here 0 for the whole box.
    EXPECT_EQ(host.notices[0], (Notice{"attach", &after, &c, 0, 0, 0}));
}

TEST(FaceAttachmentExchange, ClearingAllFacesRemovesTheWholeBoxToo)
{
    HostNotifier host;
    TypedAttribute whole(ambientKind);
    PRJCutOut c;
    c.attachAttribute(&whole, 0);
    FaceEdit e(c, host);
    e.nextFaces().setAttachment(nullptr);
    ASSERT_TRUE(c.setFaceAttachmentProperty(ambientKind, e.nextFaces(), e.oldFaces()));
    for (int f = 0; f <= 6; ++f)
        EXPECT_EQ(c.getAttribute(ambientKind, f), nullptr) << f;
    // Every face showed the whole-box ambient, so undo restores it as one.
    EXPECT_EQ(e.oldFaces().getAttachmentProperty()->getAttachment(), &whole);
    // The value sits on the group and not on its parts, so undo will not turn it into six separate
    // attachments.
    EXPECT_EQ(e.oldFaces().getPart(0)->getAttachment(), nullptr);
    ASSERT_EQ(host.notices.size(), 1u);
    // A detach carries no attribute, so the notice names the kind instead.
    EXPECT_EQ(host.notices[0], (Notice{"detach", nullptr, &c, ambientKind, 0, 0}));
}

TEST(FaceAttachmentExchange, EditingOneFaceGivesTheOthersTheWholeBoxAsTheirOwn)
{
    HostNotifier host;
    TypedAttribute whole(ambientKind), own(ambientKind);
    PRJCutOut c;
    c.attachAttribute(&whole, 0);
    FaceEdit e(c, host);
    // Part 1 is face 2.
    e.nextFaces().setPartAttachment(1, &own);
    ASSERT_TRUE(c.setFaceAttachmentProperty(ambientKind, e.nextFaces(), e.oldFaces()));
    for (int f = 1; f <= 6; ++f) {
        EXPECT_EQ(c.getAttribute(ambientKind, f), f == 2 ? &own : &whole) << f;
        EXPECT_EQ(c.getAttributeState(ambientKind, f), 1) << f;
    }
    // The whole-box attachment is gone; undo gets it back.
    EXPECT_EQ(c.getAttributeState(ambientKind, 0), 0);
    EXPECT_EQ(e.oldFaces().getAttachmentProperty()->getAttachment(), &whole);
    EXPECT_EQ(e.oldFaces().getPart(1)->getAttachment(), &whole);
    // One attach for each face, in face order. The loss of the whole-box attachment is not
    // announced.
    ASSERT_EQ(host.notices.size(), 6u);
    for (unsigned f = 1; f <= 6; ++f)
        EXPECT_EQ(host.notices[f - 1], (Notice{"attach", f == 2 ? &own : &whole, &c, 0, 0, f})) << f;
}

TEST(FaceAttachmentExchange, AnUneditedSheetChangesNothing)
{
    HostNotifier host;
    TypedAttribute own(ambientKind);
    PRJCutOut c;
    c.attachAttribute(&own, 5);
    FaceEdit e(c, host);
    // The sheet still matches the cut-out, so the call reports no change and face 1 does not gain
    // an attachment.
    EXPECT_FALSE(c.setFaceAttachmentProperty(ambientKind, e.nextFaces(), e.oldFaces()));
    EXPECT_EQ(c.getAttribute(ambientKind, 5), &own);
    EXPECT_EQ(c.getAttribute(ambientKind, 1), nullptr);
    EXPECT_TRUE(host.notices.empty());
}

TEST(FaceAttachmentExchange, ObjectLevelAttachmentProperty)
{
    HostNotifier host;
    TypedAttribute first(ambientKind), second(ambientKind);
    PRJCutOut c;
    c.attachAttribute(&first, 0);
    FaceAttachmentProperty next(ambientKind, "ambientAttachment", &host, 1188);
    FaceAttachmentProperty old(ambientKind, "ambientAttachment", &host, 1188);
    c.getAttachmentProperty(ambientKind, next);
    EXPECT_EQ(next.getAttachmentProperty()->getAttachment(), &first);
    EXPECT_FALSE(next.getAttachmentProperty()->isInherited());
    // Nothing has been edited since the fill, so this returns false and sends no notice. That is
    // why three calls leave only two notices.
    EXPECT_FALSE(c.setAttachmentProperty(ambientKind, next, old));

    next.setAttachment(&second);
    EXPECT_TRUE(c.setAttachmentProperty(ambientKind, next, old));
    EXPECT_EQ(c.getAttribute(ambientKind, 0), &second);
    // The replaced value ends up in old.
    EXPECT_EQ(old.getAttachmentProperty()->getAttachment(), &first);
    next.setAttachment(nullptr);
    EXPECT_TRUE(c.setAttachmentProperty(ambientKind, next, old));
    EXPECT_EQ(c.getAttribute(ambientKind, 0), nullptr);
    ASSERT_EQ(host.notices.size(), 2u);
    EXPECT_EQ(host.notices[0], (Notice{"attach", &second, &c, 0, 0, 0}));
    EXPECT_EQ(host.notices[1], (Notice{"detach", nullptr, &c, ambientKind, 0, 0}));
}
