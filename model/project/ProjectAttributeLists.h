#ifndef QARCORE_MODEL_PROJECT_PROJECTATTRIBUTELISTS_H
#define QARCORE_MODEL_PROJECT_PROJECTATTRIBUTELISTS_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

class PRJMaterialP;
class PRJProperty;
class qarserial;

// The attributes of a project, one list per attribute kind, in the order of
// addition. The lists own their attributes.
class ProjectAttributeLists {
public:
    using List = std::deque<std::unique_ptr<PRJProperty>>;
    static constexpr std::size_t listCount = 16;

    // The kinds, in the order of the lists.
    static constexpr std::int32_t kinds[listCount] = {7, 9, 18, 17, 16, 21, 1, 2, 3, 10, 4, 5, 6, 8, 11, 15};

    ProjectAttributeLists() = default;
    ProjectAttributeLists(const ProjectAttributeLists&) = delete;
    ProjectAttributeLists& operator=(const ProjectAttributeLists&) = delete;
    ~ProjectAttributeLists();

    // The list of a kind; null for a kind without a list.
    List* list(std::int32_t kind);
    const List* list(std::int32_t kind) const;

    // Number of attributes of the kind; 0 for a kind without a list.
    std::size_t count(std::int32_t kind) const;
    // Null past the end or for a kind without a list.
    PRJProperty* at(std::int32_t kind, std::size_t index) const;
    // The first attribute of the kind bearing the serial (exchange order).
    PRJProperty* findBySerial(std::int32_t kind, const qarserial& exchangeOrder) const;

    // Appends the attribute to the list of its type code; false (and the
    // attribute is destroyed) when that kind has no list.
    bool add(std::unique_ptr<PRJProperty> attribute);

    void deleteAll();

    std::int32_t getMaterialCount() const { return static_cast<std::int32_t>(count(2)); }
    PRJMaterialP* getMaterial(std::size_t index) const;

private:
    static int slotOf(std::int32_t kind);

    List lists_[listCount];
};

#endif
