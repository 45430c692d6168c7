#ifndef QARCORE_MODEL_PROJECT_PRJGROUP_H
#define QARCORE_MODEL_PROJECT_PRJGROUP_H

#include <cstdint>
#include <deque>
#include <memory>

#include "model/entity/PRJEntity.h"
#include "model/entity/QARVisitor.h"

// A named group of placeable objects: an aisle, a sub-aisle, a CRAC group or
// a shared block correction. Members refer to their group through a counted
// attachment, so the group's use count is its number of members. The
// project's group collection of its kind owns it.
class PRJGroup : public PRJEntity {
public:
    // A new serial, no name, number 0.
    PRJGroup() : groupNumber_(0) {}
    PRJGroup(const ReferenceIdentity& identity, std::int32_t groupNumber)
        : PRJEntity(identity), groupNumber_(groupNumber) {}
    // The copy keeps the serial; clone gives it a new one.
    PRJGroup(const PRJGroup& other) = default;
    PRJGroup& operator=(const PRJGroup&) = delete;
    ~PRJGroup() override = default;

    void accept(QARVisitor& visitor) override { visitor.visit(static_cast<PRJEntity*>(this)); }
    // A new group of the same kind: same name, status, attachments and
    // number, use count 0, and a serial of its own, so that a project never
    // holds two groups of one serial; the caller owns it.
    virtual PRJGroup* clone() const = 0;

    // The number the project gave the group when it made it from an exchange
    // record; 0 for a group made from a name alone.
    std::int32_t getGroupNumber() const { return groupNumber_; }

private:
    std::int32_t groupNumber_;
};

// The kinds differ only in their class and visit operation.
template <class Derived>
class PRJGroupKind : public PRJGroup {
public:
    using PRJGroup::PRJGroup;
    void accept(QARVisitor& visitor) override { visitor.visit(static_cast<Derived*>(this)); }
    PRJGroup* clone() const override {
        auto* copy = new Derived(static_cast<const Derived&>(*this));
        copy->renewSerial();
        return copy;
    }
};

class PRJBlockCorrection : public PRJGroupKind<PRJBlockCorrection> {
public:
    using PRJGroupKind::PRJGroupKind;
};
class PRJColdAisle : public PRJGroupKind<PRJColdAisle> {
public:
    using PRJGroupKind::PRJGroupKind;
};
class PRJColdAisleSub : public PRJGroupKind<PRJColdAisleSub> {
public:
    using PRJGroupKind::PRJGroupKind;
};
class PRJHotAisle : public PRJGroupKind<PRJHotAisle> {
public:
    using PRJGroupKind::PRJGroupKind;
};
class PRJHotAisleSub : public PRJGroupKind<PRJHotAisleSub> {
public:
    using PRJGroupKind::PRJGroupKind;
};

// Takes the first group for which pred(group, argument) holds out of a
// collection, front to back, and hands it to the caller, who decides whether
// it is deleted; null when none matches.
template <class T, class Predicate, class Argument>
std::unique_ptr<T> takeFirstMatching(std::deque<std::unique_ptr<T>>& collection, Predicate pred,
                                     const Argument& argument) {
    for (auto it = collection.begin(); it != collection.end(); ++it) {
        if (!pred(**it, argument)) continue;
        std::unique_ptr<T> taken = std::move(*it);
        collection.erase(it);
        return taken;
    }
    return nullptr;
}

#endif
