#ifndef QARCORE_INTERFACE_GUIINTERFACE_H
#define QARCORE_INTERFACE_GUIINTERFACE_H

#include "core/qarserial.h"
#include "platform/GuiNode.h"

#include <string>

class PRJEntity;

namespace qardata {
class DataChangeRecord;
class DataSet;
}

namespace qarcoreinterface {

// A node of the host's model tree: a GUI node that knows the factory that
// numbered it and answers for its kind, its name, its property sheet and
// the model entity behind it. The node never owns its entity.
class GuiInterface : public qarguinodes::GuiNode {
public:
    // Takes a new instance number from the factory; registering the node
    // is the factory's own step. The factory must outlive the node: a
    // destroyed node leaves the factory's registry.
    GuiInterface(GuiInterface* parent, qarguinodes::GuiNodeFactory& factory);
    GuiInterface(const GuiInterface& other);
    GuiInterface& operator=(const GuiInterface&) = delete;
    ~GuiInterface() override;

    virtual bool canBeDeleted() const = 0;
    // A new sheet of the node filled from the model, owned by the caller;
    // the flag becomes the sheet's request flag.
    virtual qardata::DataSet* getData(bool requestFlag) const = 0;
    // Fills the given sheet from the model.
    virtual void getData(qardata::DataSet* dataSet) const = 0;
    // Applies an edited sheet, with the sheet as it was before the edit.
    virtual void setData(qardata::DataSet* newData, qardata::DataSet* oldData,
                         qardata::DataChangeRecord* change) = 0;
    // The entity behind the node; none in the base.
    virtual PRJEntity* getPRJEntity() const;
    // The entity's serial in exchange order; the all-zero serial for a node
    // without entity.
    virtual qarserial getSerial() const;

    qarguinodes::GuiNodeFactory& getGuiInterfaceFactory() const { return factory; }

private:
    qarguinodes::GuiNodeFactory& factory;
};

} // namespace qarcoreinterface

#endif
