/*
 * Ties a tree node to the factory that numbers it, and resolves the node's serial through whatever
 * entity the derived node supplies.
 */
#include "interface/GuiInterface.h"

#include "model/entity/PRJEntity.h"

namespace qarcoreinterface {

GuiInterface::GuiInterface(GuiInterface* parent, qarguinodes::GuiNodeFactory& factory)
    : GuiNode(factory.generateGuiNodeInstanceCount(), parent), factory(factory) {}

GuiInterface::GuiInterface(const GuiInterface& other) : GuiNode(other), factory(other.factory) {}

GuiInterface::~GuiInterface() { factory.forgetGuiNode(this); }

PRJEntity* GuiInterface::getPRJEntity() const { return nullptr; }

qarserial GuiInterface::getSerial() const {
    qarserial serial(0, 0, 0, 0);
    // The look-up is virtual, so a derived node gains its serial by overriding getPRJEntity alone.
    if (const PRJEntity* entity = getPRJEntity())
        entity->getSerial(serial);
    return serial;
}

} // namespace qarcoreinterface
