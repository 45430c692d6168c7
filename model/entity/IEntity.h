#ifndef QARCORE_MODEL_ENTITY_IENTITY_H
#define QARCORE_MODEL_ENTITY_IENTITY_H

#include <cstdint>

class qarserial;
class PRJNotes;
class QARVisitor;
struct ReferenceIdentity;

// The two abstract sides through which the host and the attachments reach an
// entity: identity, name, serial, notes and visiting on one side, use
// counting on the other. Attachments store entities as IEntity* and count
// them through ICountable, so that anything with those sides can be attached.
namespace Interface {

class IEntity {
public:
    virtual ~IEntity() = default;
    virtual void setName(const char* name) = 0;
    virtual void appendNameSuffix(std::int32_t n) = 0;
    virtual ReferenceIdentity& getIdentity(ReferenceIdentity& identity) const = 0;
    virtual const char* getName() const = 0;
    virtual qarserial& getSerial(qarserial& out) const = 0;
    virtual qarserial& serial() = 0;
    virtual bool hasName(const char* name) const = 0;
    virtual bool hasSerial(const qarserial& exchangeOrder) const = 0;
    virtual std::int32_t getUseCount() const = 0;
    virtual void accept(QARVisitor& visitor) = 0;
    virtual std::int32_t getStatus() const = 0;
    virtual void renewSerial() = 0;
    virtual PRJNotes* getNotes() const = 0;
    virtual void setNotes(PRJNotes* notes) = 0;
    virtual void setStatus(std::int32_t status) = 0;
};

// Use counting. Releasing never deletes: the owners of entities delete them,
// the count only records how many counted attachments point at one.
class ICountable {
public:
    virtual ~ICountable() = default;
    virtual std::int32_t getUseCount() const = 0;
    virtual void addRef() = 0;
    virtual std::int32_t release() = 0;
};

}  // namespace Interface

#endif
