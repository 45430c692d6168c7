#ifndef QARCORE_MODEL_PROJECT_PROJECTOBSERVER_H
#define QARCORE_MODEL_PROJECT_PROJECTOBSERVER_H

#include <cstdint>

class PRJProperty;
class PRJTransfObj;
class qarserial;
namespace qardata {
class DataChangeRecord;
}

// The host's callback object that a project tells about its edits, on the
// caller's thread, before the editing operation returns. The host
// implements it; the library relies on no result.
class ProjectObserver {
public:
    virtual ~ProjectObserver() = default;
    virtual void objectAdded(PRJTransfObj* object) = 0;
    virtual void objectRemoved(PRJTransfObj* object) = 0;
    virtual void objectChanging(PRJTransfObj* object) = 0;
    virtual void objectGeometryChanged(PRJTransfObj* object, qardata::DataChangeRecord& record) = 0;
    virtual void objectMoved(PRJTransfObj* object, PRJTransfObj* newContainer) = 0;
    virtual void objectChanged(PRJTransfObj* object) = 0;
    virtual void networkNodeRemoving(PRJTransfObj* network, std::int32_t nodeIndex) = 0;
    virtual void networkLinksChanging(PRJTransfObj* network, const void* linkData) = 0;
    virtual void networkLinksChanged(PRJTransfObj* network) = 0;
    virtual void dieSourcesRemoving(PRJTransfObj* die) = 0;
    virtual void attributeAdded(PRJProperty* attribute) = 0;
    // A deletion of the attribute is asked for. It is told before the
    // project tests whether the attribute is in use, so the attribute may
    // stay: the result of the deletion says whether it went.
    virtual void attributeRemoving(PRJProperty* attribute) = 0;
    virtual void attributeChanged(PRJProperty* attribute, qardata::DataChangeRecord& record) = 0;
    virtual void objectAttributesChanged(PRJTransfObj* object, qardata::DataChangeRecord& record) = 0;
    virtual void modelSetupChanged() = 0;
    virtual void solverControlChanged() = 0;
    // 1 transient control, 2 time patches, 3 the transient save times.
    virtual void transientSetupChanged(std::int32_t part) = 0;
    // The key of the stop as its record carries it (bytes 56 to 71 word for
    // word: the monitor point's serial in stored order), also when no stop
    // had that key.
    virtual void varTerminatorRemoved(const qarserial& keySerial) = 0;
    virtual void gridSmoothingChanged() = 0;
};

#endif
