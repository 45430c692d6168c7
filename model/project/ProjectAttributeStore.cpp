// Adding attributes from records: the project keeps one attribute for one
// set of values, so an incoming record that describes an attribute already
// held is answered with that attribute's serial instead of a second copy.

#include <algorithm>
#include <array>
#include <cstring>

#include "model/attributes/PRJEMAttributes.h"
#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/attributes/DefaultMaterials.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeKinds.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/ProjectObserver.h"
#include "smartparts/SmartAssembly.h"

using namespace projectattributes;

namespace {

// The kinds an attribute block may add.
bool isAddedFromBlock(std::int32_t kind) { return (kind >= 1 && kind <= 11) || kind == occupancyKind; }

bool sameName(const PRJProperty& a, const PRJProperty& b) { return std::strcmp(a.getName(), b.getName()) == 0; }

// Writes both the serial and the name field back into a record; addAttributeFromRecord uses it for
// materials, where other kinds get the serial alone.
void writeIdentity(unsigned char* record, const PRJProperty& attribute) {
    ReferenceIdentity identity;
    attribute.getIdentity(identity);
    writeRecordSerial(record, attribute);
    std::memcpy(record + PRJProperty::nameOffset, identity.name, identitySize - PRJProperty::nameOffset);
}

// A source kept by a smart assembly may name a transient that the project
// does not hold but the assembly does, among its own attributes.
void linkOwnersTransient(PRJEMSourceP& source, const SmartAssembly& owner, const unsigned char* record) {
    const unsigned char* serial = record + PRJEMSourceP::transientOffset;
    // A transient that was already linked when the source was built takes precedence, so the
    // assembly is searched only when the source has none and the record names one.
    if (source.getTransient() || isNullRecordSerial(serial)) return;
    if (auto* transient = dynamic_cast<PRJTransientP*>(owner.findAttributeBySerial(readRecordSerial(serial))))
        source.setTransient(transient);
}

}  // namespace

// ---------------------------------------------------------------------------
// Matching

PRJProperty* Project::firstIdentical(const PRJProperty& candidate, std::int32_t kind, bool byName) const {
    // Walks the list in order of addition and answers the first match, so the oldest of several
    // equal attributes wins. The candidate itself is skipped, which lets an attribute that is
    // already listed be compared with the others. With byName the names must also agree to the
    // letter, case included.
    const KindRow* row = rowOf(kind);
    const ProjectAttributeLists::List* list = attributeLists_->list(kind);
    if (!row || !list) return nullptr;
    for (const auto& attribute : *list) {
        if (!attribute || attribute.get() == &candidate) continue;
        if (byName && !sameName(*attribute, candidate)) continue;
        if (row->sameValues(*attribute, candidate)) return attribute.get();
    }
    return nullptr;
}

// Here 1 means that no identical attribute exists and 0 that one does, the opposite sense to
// findMatchingAttribute. The found reference is written only on a hit, so the caller has to
// initialise it.
std::int32_t Project::findIdenticalAttribute(const PRJProperty& candidate, PRJProperty*& found) {
    const auto kind = static_cast<std::int32_t>(candidate.getType());
    const KindRow* row = rowOf(kind);
    // The kinds keyed by serial alone have no identical-attribute search.
    if (!row || row->reuse != Reuse::ByValues) return 1;
    PRJProperty* hit = firstIdentical(candidate, kind, true);
    if (!hit) return 1;
    statusCode_ = identicalExists;
    found = hit;
    return 0;
}

// Answers 1 when a listed attribute can stand for the record and writes that attribute's serial
// into it. On 0 the record is left as it was.
std::int32_t Project::findMatchingAttribute(std::int32_t kind, unsigned char* record) {
    const KindRow* row = rowOf(kind);
    if (!row || !record) return 0;
    if (kind == gridConstraintKind) {
        // Grid constraints match by serial: two with equal values stay two.
        if (isNullRecordSerial(record)) return 0;
        return attributeLists_->findBySerial(kind, readRecordSerial(record)) ? 1 : 0;
    }
    // The record is turned into a real attribute just for the comparison. It never enters a list
    // and is deleted when the method returns.
    std::unique_ptr<PRJProperty> temporary(row->build(*attributeLists_, record));
    if (!temporary) {
        statusCode_ = allocationFailed;
        return 0;
    }
    // Names are not compared here: a record named A finds a listed attribute named B if the row's
    // comparison holds their values to be the same. The add path passes true instead and keeps the
    // two apart.
    PRJProperty* hit = firstIdentical(*temporary, kind, false);
    if (!hit) return 0;
    writeRecordSerial(record, *hit);
    return 1;
}

bool Project::hasGridConstraintNamed(const char* name) const {
    if (!name) return false;
    const ProjectAttributeLists::List* list = attributeLists_->list(gridConstraintKind);
    for (const auto& attribute : *list)
        if (attribute && std::strcmp(attribute->getName(), name) == 0) return true;
    return false;
}

// ---------------------------------------------------------------------------
// Adding

void Project::registerDefaultThermal(PRJThermalP* thermal) {
    // The name alone picks the slot, and a thermal with neither default name is left alone. The
    // slot holds a counted reference to the thermal.
    if (!thermal) return;
    PRJThermalP** slot = nullptr;
    if (std::strcmp(thermal->getName(), conductingThermalName) == 0) slot = &defaultConducting_;
    else if (std::strcmp(thermal->getName(), nonConductingThermalName) == 0) slot = &defaultNonConducting_;
    // A thermal already in its slot must return here: going on would release and add a reference
    // on the same object, and its count could reach zero in between.
    if (!slot || *slot == thermal) return;
    // The earlier default gives its reference back, so it can be deleted
    // once nothing else uses it.
    if (*slot) (*slot)->release();
    *slot = thermal;
    thermal->addRef();
}

void Project::registerDefaultThermalsFromList() {
    // A project read from records names its defaults by position: the first
    // two thermals of the list are the conducting and the non-conducting
    // default, whatever their names.
    if (defaultConducting_ || attributeLists_->count(thermalKind) < 2) return;
    auto* first = dynamic_cast<PRJThermalP*>(attributeLists_->at(thermalKind, 0));
    auto* second = dynamic_cast<PRJThermalP*>(attributeLists_->at(thermalKind, 1));
    if (!first || !second) return;
    // Both new references are taken before the old one is released, so the count cannot drop to
    // zero in between if the second thermal already is the non-conducting default.
    first->addRef();
    second->addRef();
    // The earlier default gives its reference back, so it can be deleted
    // once nothing else uses it.
    if (defaultNonConducting_) defaultNonConducting_->release();
    defaultConducting_ = first;
    defaultNonConducting_ = second;
}

std::int32_t Project::addAttributeFromRecord(std::int32_t kind, unsigned char* record, PRJProperty** out,
                                             const qarserial& parent, const SurfaceSerialMap* surfaceMap) {
    const KindRow* row = rowOf(kind);
    if (!row || !record) {
        statusCode_ = kindNotServed;
        return 0;
    }
    if (row->reuse == Reuse::BySerial) return addBySerial(kind, record, out, parent);

    // The caller's record only learns the serial (for a material, the
    // identity) of what stands for it; the redirection of the finish and the
    // cleared serial stay in the working copy.
    std::array<unsigned char, PRJMaterialP::Record::size> work{};
    // The working copy is as large as a material record, so a kind that reaches this point must
    // not have a larger recordSize.
    std::memcpy(work.data(), record, row->recordSize);
    // When materials come from another project, the map leads from the old serial of a finish to
    // the surface that replaced it here. The reference is rewritten only if that surface is really
    // listed; otherwise the record keeps the serial it came with.
    if (kind == materialKind && surfaceMap && !isNullRecordSerial(work.data() + PRJMaterialP::finishSerialOffset)) {
        std::uint32_t w[4];
        std::memcpy(w, work.data() + PRJMaterialP::finishSerialOffset, sizeof w);
        auto mapped = surfaceMap->find(qarserial(w[0], w[1], w[2], w[3]));
        if (mapped != surfaceMap->end())
            if (PRJProperty* surface = attributeLists_->findBySerial(surfaceKind, mapped->second.serial))
                writeRecordSerial(work.data() + PRJMaterialP::finishSerialOffset, *surface);
    }

    PRJProperty* existing = nullptr;
    if (!isNullRecordSerial(work.data())) {
        // A serial that is already taken cannot be given to a second attribute, so its 16 bytes
        // are cleared in the working copy before the build. The caller's record still holds it,
        // and the reuse test below depends on that.
        existing = attributeLists_->findBySerial(kind, readRecordSerial(work.data()));
        if (existing) std::memset(work.data(), 0, 16);  // the new one gets a serial of its own
    }
    std::unique_ptr<PRJProperty> made(row->build(*attributeLists_, work.data()));
    if (!made) {
        statusCode_ = allocationFailed;
        return 0;
    }
    PRJProperty* reuse = nullptr;
    // The attribute under the same serial is tried first, as the closest match. Name and values
    // must both agree.
    if (existing && sameName(*existing, *made) && row->sameValues(*existing, *made)) reuse = existing;
    // The test reads the caller's record, because the serial in the working copy may have been
    // cleared. A record that arrives with a null serial skips this search and is added even if an
    // equal attribute is listed; findOrAddAttributeFromBlock therefore searches before it calls
    // this method.
    if (!reuse && !isNullRecordSerial(record)) reuse = firstIdentical(*made, kind, true);
    if (reuse) {
        statusCode_ = identicalExists;
        writeRecordSerial(record, *reuse);
        return 0;
    }

    // The plain pointer is taken before the move, since made is empty afterwards and the list owns
    // the attribute.
    PRJProperty* added = made.get();
    if (attributeLists_->add(std::move(made))) return 0;  // every row has a list
    indexEntity(added);
    if (kind == materialKind) writeIdentity(record, *added);
    else writeRecordSerial(record, *added);
    // This has to follow the listing: the default slots only count references, while the list owns
    // the thermal.
    if (kind == thermalKind) registerDefaultThermal(static_cast<PRJThermalP*>(added));
    if (out) *out = added;
    return 1;
}

// Adds the kinds for which equal values do not count as the same attribute. A new attribute goes
// to the smart assembly named by parent, if there is one, and otherwise to the project's list,
// provided its serial is free there.
std::int32_t Project::addBySerial(std::int32_t kind, unsigned char* record, PRJProperty** out,
                                  const qarserial& parent) {
    const KindRow* row = rowOf(kind);
    PRJProperty* existing =
        isNullRecordSerial(record) ? nullptr : attributeLists_->findBySerial(kind, readRecordSerial(record));
    // A source whose serial is taken is refused before anything is built, and statusCode_ keeps
    // its previous value.
    if (kind == sourceKind && existing) return 0;
    std::unique_ptr<PRJProperty> made(row->build(*attributeLists_, record));
    if (!made) {
        statusCode_ = allocationFailed;
        return 0;
    }
    // Occupancies and sources always belong to the project; the other kinds
    // keyed by serial may belong to a smart assembly.
    SmartAssembly* owner = nullptr;
    // If the parent serial is null or belongs to something other than a smart assembly, owner
    // stays null and the attribute goes to the project.
    if (kind != occupancyKind && kind != sourceKind && !parent.reversed().isNull())
        owner = dynamic_cast<SmartAssembly*>(findBySerial(parent));
    if (owner && kind == static_cast<std::int32_t>(PRJEMSourceP::typeCode))
        linkOwnersTransient(static_cast<PRJEMSourceP&>(*made), *owner, record);
    PRJProperty* added = made.get();
    if (owner) {
        // The assembly receives the raw pointer and with it the ownership. This branch comes
        // before the check of existing, so a serial held in the project's list does not stop an
        // addition to an assembly.
        owner->insertAttribute(made.release());
    } else if (existing) {
        // The status tells why the serial clashes. If the listed attribute is named A, a record
        // named B gives serialUnderOtherName; a record named A gives identicalExists with equal
        // values and sameNameOtherValues with different ones. In each case the new attribute is
        // deleted and the record stays unchanged.
        if (!sameName(*existing, *added)) statusCode_ = serialUnderOtherName;
        else statusCode_ = row->sameValues(*existing, *added) ? identicalExists : sameNameOtherValues;
        return 0;
    } else {
        if (attributeLists_->add(std::move(made))) return 0;
        indexEntity(added);
    }
    writeRecordSerial(record, *added);
    if (out) *out = added;
    return 1;
}

std::int32_t Project::addAttributeFromBlock(AttributeBlock& block, const qarserial& parent,
                                            const SurfaceSerialMap* surfaceMap) {
    editFlag_ = 1;
    const std::int32_t kind = block.getInt32(0);
    if (!isAddedFromBlock(kind)) {
        statusCode_ = kindNotServed;
        return 0;
    }
    // The id word travels in the block header at byte 4, while building reads the record, so it
    // has to be copied in before the add.
    block.setUInt32(attributeBlockRecord + idWordOffset, block.getUInt32(4));
    PRJProperty* added = nullptr;
    const std::int32_t result =
        addAttributeFromRecord(kind, block.data() + attributeBlockRecord, &added, parent, surfaceMap);
    // The observer hears only of attributes that were newly made; a reuse answers 0 and passes
    // silently.
    if (result == 1 && added && changeObserver_) changeObserver_->attributeAdded(added);
    return result;
}

std::int32_t Project::findOrAddAttributeFromBlock(AttributeBlock& block) {
    editFlag_ = 1;
    const std::int32_t kind = block.getInt32(0);
    if (!rowOf(kind)) {
        statusCode_ = kindNotServed;
        return 0;
    }
    block.setUInt32(attributeBlockRecord + idWordOffset, block.getUInt32(4));
    unsigned char* record = block.data() + attributeBlockRecord;
    const qarserial noParent(0, 0, 0, 0);
    if (kind == sourceKind) {
        // Sources are compared by serial alone, and one that is already listed answers 0, not 1 as
        // a match of another kind does.
        if (!isNullRecordSerial(record) && attributeLists_->findBySerial(kind, readRecordSerial(record))) return 0;
        return addAttributeFromRecord(kind, record, nullptr, noParent);
    }
    // Kind 7 skips the search by values alone, so whether an existing attribute is reused is left
    // to the rules of addAttributeFromRecord.
    if (kind == 7) return addAttributeFromRecord(kind, record, nullptr, noParent);
    if (findMatchingAttribute(kind, record)) return 1;
    return addAttributeFromRecord(kind, record, nullptr, noParent);
}

std::int32_t Project::addAttribute(unsigned char* tagged, std::size_t length, const qarserial* owner) {
    if (!tagged || length < attributeBlockRecord) {
        statusCode_ = kindNotServed;
        return 0;
    }
    std::int32_t kind = 0;
    std::memcpy(&kind, tagged, 4);
    const KindRow* row = rowOf(kind);
    if (!row || !isAddedFromBlock(kind)) {
        statusCode_ = kindNotServed;
        return 0;
    }
    // The subtraction cannot wrap around, because a length below attributeBlockRecord was turned
    // away above. The check also covers the copy back at the end, which writes recordSize bytes
    // into the caller's buffer.
    if (length - attributeBlockRecord < row->recordSize) {
        statusCode_ = allocationFailed;
        return 0;
    }
    AttributeBlock block;
    // A longer buffer is cut to the size of the block; the bytes beyond it are neither read nor
    // changed.
    std::memcpy(block.data(), tagged, std::min(length, AttributeBlock::size));
    const std::int32_t result = addAttributeFromBlock(block, owner ? *owner : qarserial(0, 0, 0, 0));
    // The serial (and id word) of what now stands for the record go back.
    std::memcpy(tagged + attributeBlockRecord, block.data() + attributeBlockRecord, row->recordSize);
    return result;
}

// ---------------------------------------------------------------------------
// Materials and default thermal attributes

PRJMaterialP* Project::findOrCreateMaterial(unsigned char* materialRecord, std::size_t materialLength,
                                            unsigned char* finishRecord, std::size_t finishLength) {
    if (!materialRecord || materialLength < PRJMaterialP::Record::size || !finishRecord ||
        finishLength < PRJSurfaceP::Record::size)
        return nullptr;
    // One byte more than the longest name, all zero, keeps the text terminated even when the name
    // in the record fills its field without a NUL.
    char name[PRJEntity::maxNameLength + 1] = {};
    std::size_t n = 0;
    while (n < PRJEntity::maxNameLength && materialRecord[PRJProperty::nameOffset + n] != '\0') ++n;
    std::memcpy(name, materialRecord + PRJProperty::nameOffset, n);
    // The name alone decides: a material already listed under it is answered whatever values the
    // record holds, and neither record is touched.
    if (PRJMaterialP* existing = findMaterialByName(name)) return existing;

    const qarserial noParent(0, 0, 0, 0);
    PRJProperty* finish = nullptr;
    if (!isNullRecordSerial(finishRecord)) finish = attributeLists_->findBySerial(surfaceKind, readRecordSerial(finishRecord));
    if (!finish) {
        // The finish is added from a copy, so the caller's finish record stays unchanged. The
        // result needs no test: whether the surface is new or reused, its serial now stands in the
        // copy, and the lookup below finds it either way.
        std::array<unsigned char, PRJSurfaceP::Record::size> surface{};
        std::memcpy(surface.data(), finishRecord, surface.size());
        addAttributeFromRecord(surfaceKind, surface.data(), nullptr, noParent);
        if (!isNullRecordSerial(surface.data()))
            finish = attributeLists_->findBySerial(surfaceKind, readRecordSerial(surface.data()));
    }
    if (finish) {
        writeRecordSerial(materialRecord + PRJMaterialP::finishSerialOffset, *finish);
        // The field is cleared first and one byte is held back from the copy, so a finish name
        // that is too long is cut and still ends in a NUL.
        std::memset(materialRecord + PRJMaterialP::finishNameOffset, 0, PRJMaterialP::finishNameField);
        std::strncpy(reinterpret_cast<char*>(materialRecord + PRJMaterialP::finishNameOffset), finish->getName(),
                     PRJMaterialP::finishNameField - 1);
    }
    PRJProperty* made = nullptr;
    if (addAttributeFromRecord(materialKind, materialRecord, &made, noParent) == 1) {
        if (changeObserver_) changeObserver_->attributeAdded(made);
        return static_cast<PRJMaterialP*>(made);
    }
    // A reuse names the material that stands for the record.
    if (statusCode_ != identicalExists || isNullRecordSerial(materialRecord)) return nullptr;
    return static_cast<PRJMaterialP*>(attributeLists_->findBySerial(materialKind, readRecordSerial(materialRecord)));
}

PRJMaterialP* Project::getDefaultMaterial(int which) {
    const auto material = static_cast<DefaultMaterial>(which);
    if (PRJMaterialP* existing = findMaterialByName(defaultMaterialName(material))) return existing;
    // Record and finish are local copies because findOrCreateMaterial writes the finish reference
    // and the resulting serial into the material record.
    PRJMaterialP::Record record = defaultMaterialRecord(material);
    PRJSurfaceP::Record finish = defaultFinishRecord(material);
    return findOrCreateMaterial(record.data(), record.size, finish.data(), finish.size);
}

PRJMaterialP* Project::getCopperMaterial() { return getDefaultMaterial(static_cast<int>(DefaultMaterial::Copper)); }
PRJMaterialP* Project::getFR4Material() { return getDefaultMaterial(static_cast<int>(DefaultMaterial::FR4)); }
PRJMaterialP* Project::getPlasticPackageMaterial() {
    return getDefaultMaterial(static_cast<int>(DefaultMaterial::PlasticPackage));
}
PRJMaterialP* Project::getEpoxyResinMaterial() {
    return getDefaultMaterial(static_cast<int>(DefaultMaterial::EpoxyResin));
}

PRJMaterialP* Project::findOrCreateDefaultMaterial(std::string name, std::int32_t objectType, std::int32_t selector,
                                                   bool* substituted) {
    if (substituted) *substituted = false;
    if (PRJMaterialP* existing = findMaterialByName(name)) return existing;
    // Set before the default is fetched, so true tells the caller that the name was not found,
    // even if the answer is null.
    if (substituted) *substituted = true;
    return getDefaultMaterial(static_cast<int>(defaultMaterialFor(objectType, selector)));
}

void Project::createDefaultThermalAttributes() {
    releaseDefaultThermals();
    // The conducting default comes first. In an empty thermal list it takes position 0 and the
    // other position 1, the order registerDefaultThermalsFromList relies on.
    for (bool conducting : {true, false}) {
        ThermalRecord plain = defaultThermalRecord(conducting);
        PRJProperty* made = nullptr;
        // Not a user's edit: the change flags stay as they are. The add
        // registers the default by its name; the project's own slot holds
        // a further reference.
        if (addAttributeFromRecord(thermalKind, plain.data(), &made, qarserial(0, 0, 0, 0)) != 1) return;
        PRJThermalP*& slot = conducting ? defaultConducting_ : defaultNonConducting_;
        if (slot != made) registerDefaultThermal(static_cast<PRJThermalP*>(made));
        if (slot) slot->addRef();
    }
}

// ---------------------------------------------------------------------------
// Release of attributes the project does not list

void Project::releaseAttributes(std::vector<PRJProperty*>& attributes) {
    std::vector<PRJProperty*> kept;
    std::vector<PRJProperty*> released;
    // All use counts are read before anything is deleted, since a pointer listed twice would
    // otherwise be read after its deletion. Null entries are dropped, and attributes still in use
    // stay in their order for a later call.
    for (PRJProperty* attribute : attributes) {
        if (!attribute) continue;
        if (attribute->getUseCount() != 0) {
            kept.push_back(attribute);
        } else if (std::find(released.begin(), released.end(), attribute) == released.end()) {
            // An attribute listed twice is still deleted once.
            released.push_back(attribute);
        }
    }
    // The caller's vector is replaced before the deletions, so it never holds a pointer to a
    // deleted attribute. The attributes passed in must not be owned by the project's lists, which
    // would delete them a second time.
    attributes.swap(kept);
    for (PRJProperty* attribute : released) delete attribute;
    if (!released.empty()) editFlag_ = 1;
}
