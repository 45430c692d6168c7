#include "properties/ListProperty.h"

#include "core/ReferenceIdentity.h"
#include "model/entity/PRJEntity.h"

// An entity list item takes its name and serial from the entity when it is
// made, so its constructor sits beside the entity class.

namespace qardata {

EntityListPropertyItem::EntityListPropertyItem(const PRJEntity* entity) {
    if (entity == nullptr)
        return;
    const char* entityName = entity->getName();
    name = entityName != nullptr ? entityName : "";
    // The identity record keeps the serial's words in reverse order; reading
    // them back in reverse gives the serial as the entity keeps it.
    ReferenceIdentity identity{};
    entity->getIdentity(identity);
    serial = identity.serial.reversed();
}

} // namespace qardata
