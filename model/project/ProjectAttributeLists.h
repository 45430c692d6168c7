#ifndef QARCORE_MODEL_PROJECT_PROJECTATTRIBUTELISTS_H
#define QARCORE_MODEL_PROJECT_PROJECTATTRIBUTELISTS_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "core/ReferenceIdentity.h"

class PRJMaterialP;
class PRJProperty;
class PropertyHandler;
class qarserial;

// The attributes of a project, one list per attribute kind, in the order of
// addition. The lists own their attributes. A kind is selected by the type
// code the attribute reports; codes without a list (time functions, the
// device kinds under 1000, anything unknown) add and find nothing.
class ProjectAttributeLists {
public:
    using List = std::deque<std::unique_ptr<PRJProperty>>;
    static constexpr std::size_t listCount = 16;

    // The kinds, in the order of the lists.
    static constexpr std::int32_t kinds[listCount] = {7, 9, 18, 17, 16, 21, 1, 2, 3, 10, 4, 5, 6, 8, 11, 15};
    // The order in which another project's attributes are taken over.
    static constexpr std::int32_t takeOverOrder[listCount] = {1, 2, 3, 11, 9, 10, 4, 5, 6, 15, 7, 8, 18, 17, 16, 21};
    // The order in which the lists are destroyed: users before what they use.
    static constexpr std::int32_t destroyOrder[listCount] = {6, 5, 2, 15, 18, 9, 3, 7, 1, 10, 4, 8, 11, 17, 16, 21};

    ProjectAttributeLists() = default;
    ProjectAttributeLists(const ProjectAttributeLists&) = delete;
    ProjectAttributeLists& operator=(const ProjectAttributeLists&) = delete;
    ~ProjectAttributeLists();

    // The list of a kind; null for a kind without a list.
    List* list(std::int32_t kind);
    const List* list(std::int32_t kind) const;

    // Number of attributes of the kind; 0 for a kind without a list.
    std::size_t count(std::int32_t kind) const;
    // Null past the end or for a kind without a list: a position is checked,
    // so a caller's stale count reads null rather than past the list.
    PRJProperty* at(std::int32_t kind, std::size_t index) const;
    // The first attribute of the kind bearing the serial (exchange order).
    PRJProperty* findBySerial(std::int32_t kind, const qarserial& exchangeOrder) const;
    // Serial (exchange order) and name of the attribute at the position; the
    // null serial and an empty name for a kind without a list or past the end.
    ReferenceIdentity getIdentity(std::int32_t kind, std::size_t index) const;

    // Appends the attribute to the list of its type code and answers null.
    // An attribute of a kind without a list is not stored: it comes back to
    // the caller, who decides what becomes of it.
    std::unique_ptr<PRJProperty> add(std::unique_ptr<PRJProperty> attribute);

    // Copies the first attribute of the kind with the source's serial under
    // the copy identity's name, appends the copy to the same list and writes
    // its serial into the copy identity. 1 when a copy was made, else 0.
    std::int32_t duplicate(const ReferenceIdentity& source, ReferenceIdentity& copy, std::int32_t kind);

    // Moves every attribute of the other container to the end of this one's
    // lists, kind by kind; the other container is left empty, so no
    // attribute ever has two owners.
    void takeAttributesFrom(ProjectAttributeLists& other);

    // Deletes every attribute, list by list in the destroy order.
    void deleteAll();

    std::int32_t getMaterialCount() const { return static_cast<std::int32_t>(count(2)); }
    PRJMaterialP* getMaterial(std::size_t index) const;

private:
    static int slotOf(std::int32_t kind);

    List lists_[listCount];
};

#endif
