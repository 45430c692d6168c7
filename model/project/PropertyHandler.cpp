/*
 * Builds one handler for each kind in a fixed search order, each pointing into the caller's
 * ProjectAttributeLists, which must therefore outlive the handlers.
 */
#include "model/project/PropertyHandler.h"

namespace {

// Position sets the search order, not the number: kind 10 is searched before kind 4.
constexpr std::int32_t handlerOrder[] = {1, 2, 3, 10, 4, 5, 6, 15, 7, 8, 11, 9, 18, 17, 16, 21};

}  // namespace

void PropertyHandler::fill(ProjectAttributeLists& lists, std::deque<std::unique_ptr<PropertyHandler>>& handlers) {
    if (!handlers.empty()) return;
    for (std::int32_t kind : handlerOrder) handlers.push_back(std::make_unique<PropertyHandler>(lists.list(kind), kind));
}
