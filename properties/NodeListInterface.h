#ifndef QARCORE_PROPERTIES_NODELISTINTERFACE_H
#define QARCORE_PROPERTIES_NODELISTINTERFACE_H

#include <vector>

class AttributeNotifierInterface;
class PRJTransfObj;
class qarserial;

// The host's node provider, passed in by the creator of a data set that
// refers to model objects such as monitor points. The library only calls
// it; the host derives from it, so the order of the operations is fixed.
class NodeListInterface {
public:
    virtual ~NodeListInterface() = default;
    // Fills nodes, passed empty, with the objects of the object-type code
    // in offering order.
    virtual void getNodesOfType(unsigned objectType, std::vector<PRJTransfObj*>& nodes) = 0;
    // The object of a serial, or null. The serial comes in exchange order
    // (index word first), as PRJEntity::getSerial gives it and the host's
    // nodes carry it; the monitor-point stops and the transient sheet both
    // ask in that order.
    virtual PRJTransfObj* findNodeBySerial(const qarserial& serial) = 0;
    // The resolver that node identifiers use.
    virtual AttributeNotifierInterface* getResolver() = 0;
};

#endif
