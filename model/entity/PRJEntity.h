#ifndef QARCORE_MODEL_ENTITY_PRJENTITY_H
#define QARCORE_MODEL_ENTITY_PRJENTITY_H

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>

#include "model/entity/AttachmentTable.h"
#include "model/entity/IEntity.h"
#include "core/ReferenceIdentity.h"
#include "core/qarserial.h"

class PRJNotes;
class QARVisitor;

// The base of every identifiable thing of the model: placeable objects,
// attributes, set-up records, groups, grid patches and spaces, notes and the
// project itself. It gives each a serial, a name of at most 32 characters, a
// table of attachments, a use count, a status word (the product features the
// entity requires) and optional notes, and it is where a visitor enters.
//
// The entity owns its notes and its attachment table. It owns none of the
// entities attached to it and never deletes itself: the use count records
// the counted attachments that point at it, and releasing the last one
// leaves it alive for its owner to delete.
class PRJEntity : public Interface::IEntity, public Interface::ICountable {
public:
    static constexpr std::size_t maxNameLength = 32;

    // A new serial, no name, status 0, no notes, no attachment kinds.
    PRJEntity();
    // From the identity head of an exchange record: the record's serial
    // (a new one when its index word is 0) and its name, bounded to 32
    // characters whether or not the record's field is terminated.
    explicit PRJEntity(const ReferenceIdentity& identity);
    // From a serial in stored order (a new one when it is null); no name.
    explicit PRJEntity(const qarserial& storedSerial);
    // The copy shares the source's serial until renewSerial, counts every
    // local attachment once more, clones the notes and starts at use count 0.
    PRJEntity(const PRJEntity& other);
    // Keeps this entity's use count; everything else as the copy.
    PRJEntity& operator=(const PRJEntity& other);

    ~PRJEntity() override;

    void setName(const char* name) override;
    void appendNameSuffix(std::int32_t n) override;
    ReferenceIdentity& getIdentity(ReferenceIdentity& identity) const override;
    const char* getName() const override;
    qarserial& getSerial(qarserial& out) const override;
    qarserial& serial() override;
    bool hasName(const char* name) const override;
    bool hasSerial(const qarserial& exchangeOrder) const override;
    std::int32_t getUseCount() const override;
    void accept(QARVisitor& visitor) override;
    std::int32_t getStatus() const override;
    void renewSerial() override;
    PRJNotes* getNotes() const override;
    void setNotes(PRJNotes* notes) override;
    void setStatus(std::int32_t status) override;
    // The serial under which other data refer to this entity, stored order.
    virtual qarserial& getReferenceSerial(qarserial& out) const;
    // Adds the serials of the entities this one refers to, each with true.
    virtual void collectReferencedSerials(std::map<qarserial, bool>& serials) const;

    void addRef() override;
    std::int32_t release() override;

    // Asks the memory for what a walk reads of this entity first (its
    // dispatch pointer and its status word), a few objects before the walk
    // gets to it: the objects of a large model lie far apart, and a walk
    // that waits for each in turn spends its time waiting. Changes nothing.
    void prefetchForWalk() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&status_);
    }

    bool hasSameSerial(const PRJEntity& other) const;
    bool hasDifferentSerial(const PRJEntity& other) const;
    // "Serial - " with the serial's dump and an empty line, "Name - " and
    // "Use Count - " lines.
    std::ostream& printOn(std::ostream& out) const;
    static std::ostream& dump(std::ostream& out, const PRJEntity& entity);

    // The table through which attributes and groups hang on this entity;
    // each class's constructor declares its kinds in it.
    AttachmentTable& attachmentTable() { return attachments_; }
    const AttachmentTable& attachmentTable() const { return attachments_; }

protected:
    // Told after the name changed, with the name it had before (terminated),
    // so that whoever keeps this entity by its name can follow.
    virtual void onNameChanged(const char* previous);

private:
    void setNameBounded(const char* name, std::size_t limit);
    void noteNameChange(const char* previous);

    qarserial serial_;
    // Beside the serial, on the line the dispatch pointer starts: a walk
    // reads the status of every object it passes.
    std::int32_t status_ = 0;
    AttachmentTable attachments_;
    std::int32_t useCount_ = 0;
    char name_[maxNameLength + 1] = {};
    std::unique_ptr<PRJNotes> notes_;
};

std::ostream& operator<<(std::ostream& out, const PRJEntity& entity);

#endif
