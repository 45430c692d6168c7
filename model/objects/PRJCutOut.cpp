/*
 * Adds boundary states and ambient attributes per face to the cuboid. Ambients live in the
 * inherited attachment table under one kind, with the face's name as the level, and a lookup falls
 * back from a face to the all-faces level. The general attribute methods check the type code and
 * then pass on to the ambient methods. Boundary states sit in an array instead and have no such
 * fallback: setting face 0 writes the state into every slot.
 */
#include "model/objects/PRJCutOut.h"

#include "model/attributes/PRJProperty.h"
#include "model/entity/AttachmentTable.h"
#include "model/entity/QARVisitor.h"
#include "model/objects/PlainRecord.h"
#include "core/PRJTransfObjRecord.h"

#include <algorithm>

namespace {
constexpr int ambientType = 9;

// The serial that the head of a plain exchange record carries in exchange
// order, as the entity keeps it (stored order).
qarserial plainRecordSerial(const unsigned char* bytes, std::size_t length)
{
    std::uint32_t w[4];
    PlainRecord(bytes, length).getSerialWords(w);
    return qarserial(w[0], w[1], w[2], w[3]);
}
} // namespace

const std::string& PRJCutOut::ambientKind()
{
    static const std::string kind("ambient");
    return kind;
}

std::string PRJCutOut::faceLevel(int face)
{
    // The position in this table is the face code, and the names are the keys that ambients are
    // stored under, so attaching and finding must both go through here.
    static const char* const levels[] = {"AllFaces", "XHigh", "XLow", "YHigh", "YLow", "ZHigh", "ZLow"};
    return (face >= 0 && face <= 6) ? levels[face] : std::string();
}

PRJCutOut::PRJCutOut()
{
    setStatus(1);
    attachmentTable().addKind(ambientKind());
}

PRJCutOut::PRJCutOut(const qarserial& serial) : PRJCuboid(serial)
{
    setStatus(1);
    attachmentTable().addKind(ambientKind());
}

PRJCutOut::PRJCutOut(const PRJTransfObjRecord& record) : PRJCuboid(record)
{
    // A record with a nonzero Identity field keeps the status that the base constructor left.
    if (record.getInt32(PRJTransfObjRecord::Identity) == 0)
        setStatus(1);
    attachmentTable().addKind(ambientKind());
}

PRJCutOut::PRJCutOut(const qarserial& serial, const CGVector& position, const CGVector& size)
    : PRJCuboid(serial, position, size)
{
    setStatus(1);
    attachmentTable().addKind(ambientKind());
}

PRJCutOut::PRJCutOut(const unsigned char* plainRecord, std::size_t length)
    : PRJCuboid(plainRecordSerial(plainRecord, length))
{
    setStatus(1);
    attachmentTable().addKind(ambientKind());
    readPlacement(plainRecord, length);
}

PRJCutOut::PRJCutOut(const PRJCutOut& other) : PRJCuboid(other)
{
    // The copy gets status 1 whatever the status of the source.
    setStatus(1);
    std::copy(other.faceBoundary, other.faceBoundary + 7, faceBoundary);
    attachmentTable().addKind(ambientKind());
}

PRJCutOut& PRJCutOut::operator=(const PRJCutOut& other)
{
    if (this != &other) {
        PRJCuboid::operator=(other);
        std::copy(other.faceBoundary, other.faceBoundary + 7, faceBoundary);
    }
    // This runs on self-assignment too, when a constructor has already declared the kind, so
    // addKind has to accept a kind it already holds.
    attachmentTable().addKind(ambientKind());
    return *this;
}

PRJCutOut::~PRJCutOut() = default;

void PRJCutOut::readPlacement(const unsigned char* plainRecord, std::size_t length)
{
    PlainRecord r(plainRecord, length);
    // A size of 0, which is also what a field beyond the record's end reads as, leaves its axis as
    // it is, because resize treats it as degenerate. Sizing comes first so that the move is
    // measured from the box with its final extents.
    PRJCuboid::setSize(r.getFloat(68), r.getFloat(72), r.getFloat(76), 1);
    PRJCuboid::moveTo(r.getFloat(56), r.getFloat(60), r.getFloat(64));
}

void PRJCutOut::setFromRecord(const unsigned char* plainRecord, std::size_t length)
{
    // Without the reset the record's size and position would be applied on top of the earlier
    // transform. The serial in the record is not read here, and the face states stay.
    resetTransform();
    readPlacement(plainRecord, length);
}

void PRJCutOut::accept(QARVisitor& visitor) { visitor.visit(this); }

PRJTransfObj* PRJCutOut::clone() const
{
    auto* copy = new PRJCutOut(*this);
    // The clone gets a new serial so that it does not go under the same identity as its source.
    copy->renewSerial();
    return copy;
}

int PRJCutOut::getObjectType() const { return 12; }

bool PRJCutOut::acceptsAttachmentKind(int kind, int) const { return kind == ambientType; }

bool PRJCutOut::attachAttribute(PRJProperty* attribute, int face)
{
    if (!attribute || static_cast<int>(attribute->getType()) != ambientType)
        return false;
    attachAmbient(attribute, face);
    return true;
}

bool PRJCutOut::detachAttribute(int kind, int face)
{
    if (kind != ambientType)
        return false;
    detachAmbient(face);
    // True means that the kind is handled here, not that something was attached at the face.
    return true;
}

PRJProperty* PRJCutOut::getAttribute(int kind, int face) const
{
    return kind == ambientType ? findAmbient(face) : nullptr;
}

int PRJCutOut::getAttributeState(int kind, int face) const
{
    return kind == ambientType ? findAmbientState(face) : 0;
}

PRJProperty* PRJCutOut::getAttributeForGlobalFace(int kind, int globalFace) const
{
    if (kind != ambientType)
        return nullptr;
    // The global face is first mapped to the object's own frame, since ambients are stored by
    // local face.
    return findAmbient(getLocalFace(globalFace));
}

void PRJCutOut::attachAmbient(PRJProperty* ambient, int face)
{
    attachmentTable().attach(ambient, ambientKind(), faceLevel(face));
}

void PRJCutOut::detachAmbient(int face) { attachmentTable().detach(ambientKind(), faceLevel(face)); }

PRJProperty* PRJCutOut::findAmbient(int face) const
{
    AttachmentTable& table = const_cast<PRJCutOut*>(this)->attachmentTable();
    // With ambients on face 0 and face 2, asking for face 2 gives its own and asking for face 3
    // gives the one on face 0. An own entry that is not a PRJProperty gives null without falling
    // back.
    if (Interface::IEntity* own = table.find(ambientKind(), faceLevel(face)))
        return dynamic_cast<PRJProperty*>(own);
    return dynamic_cast<PRJProperty*>(table.find(ambientKind(), faceLevel(0)));
}

int PRJCutOut::findAmbientState(int face) const
{
    AttachmentTable& table = const_cast<PRJCutOut*>(this)->attachmentTable();
    // The result is 1 for an ambient on the face itself and 2 for one taken from all faces. Asking
    // for face 0 gives 1 or 0, never 2.
    if (table.find(ambientKind(), faceLevel(face)))
        return 1;
    if (table.find(ambientKind(), faceLevel(0)))
        return 2;
    return 0;
}

std::ostream& PRJCutOut::dump(std::ostream& out) const
{
    PRJCuboid::dump(out);
    for (int face = 0; face <= 6; ++face) {
        out << " side " << face;
        if (faceBoundary[face] == Open)
            out << " open ";
        else if (faceBoundary[face] == Symmetry)
            out << " symmetry ";
        out << '\n';
    }
    return out;
}

void PRJCutOut::setFace(int face, int state)
{
    int i = faceIndex(face);
    faceBoundary[i] = state;
    // The test uses the code as given, not the mapped index: face 0 sets all seven slots, while a
    // code outside 0 to 6 changes slot 0 alone. Setting a single face later leaves slot 0 as it
    // was.
    if (face == 0)
        for (auto& f : faceBoundary)
            f = state;
}

void PRJCutOut::setFaceOpen(const int& face) { setFace(face, Open); }
void PRJCutOut::setFaceSymmetry(const int& face) { setFace(face, Symmetry); }
void PRJCutOut::setFaceState2(const int& face) { setFace(face, State2); }
int PRJCutOut::getFaceBoundary(const int& face) const { return faceBoundary[faceIndex(face)]; }
int PRJCutOut::getGlobalFaceBoundary(const int& globalFace) const
{
    return faceBoundary[faceIndex(getLocalFace(globalFace))];
}
