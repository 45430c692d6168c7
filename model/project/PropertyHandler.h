#ifndef QARCORE_MODEL_PROJECT_PROPERTYHANDLER_H
#define QARCORE_MODEL_PROJECT_PROPERTYHANDLER_H

#include <cstdint>
#include <deque>
#include <memory>

#include "model/project/ProjectAttributeLists.h"

// One of the project's attribute collections: a list of the attribute lists
// with its kind. The handler does not own the list.
class PropertyHandler {
public:
    PropertyHandler(ProjectAttributeLists::List* list, std::int32_t kind) : list_(list), kind_(kind) {}
    virtual ~PropertyHandler() = default;

    ProjectAttributeLists::List* getList() const { return list_; }
    std::int32_t getKind() const { return kind_; }

    // Fills an empty handler list with one handler per attribute list, in
    // the order in which the collections are searched; a list that already
    // holds handlers is left alone.
    static void fill(ProjectAttributeLists& lists, std::deque<std::unique_ptr<PropertyHandler>>& handlers);

private:
    ProjectAttributeLists::List* list_;
    std::int32_t kind_;
};

#endif
