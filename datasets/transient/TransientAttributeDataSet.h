#ifndef QARCORE_DATASETS_TRANSIENT_TRANSIENTATTRIBUTEDATASET_H
#define QARCORE_DATASETS_TRANSIENT_TRANSIENTATTRIBUTEDATASET_H

#include "datasets/attribute/AttributeDataSet.h"
#include "datasets/transient/TransientActivationProperties.h"
#include "datasets/transient/TransientTimeFunctionProperties.h"

#include <memory>
#include <vector>

class AttributeNotifierInterface;
class NodeListInterface;
class TransientCallbackInterface;

namespace qardata {

// The sheet of a transient attribute: the temperature side on the
// attribute's own tab ("multiplierVsTemperature") and the time side on a
// second tab ("multiplierVsTime"), both titled "Transient". The two parts
// enter their properties into this sheet's map; the host objects (notifier,
// node list, curve callback) are only kept and handed on.
class TransientAttributeDataSet : public AttributeDataSet {
public:
    TransientAttributeDataSet(AttributeNotifierInterface* notifier, NodeListInterface* nodeList,
                              TransientCallbackInterface* hostCallback);
    ~TransientAttributeDataSet() override;

    void resetAllStates() override;
    void fillPropertySheet(PropertySheet* sheet) override;
    void setAllModified() override;
    DataSet* createNew() override;
    void setAllPropertyFlags(bool flag) override;

    void updateEnabledStates();
    TransientCallbackInterface* getHostCallback() const { return hostCallback; }
    static void getFindPropertyList(std::vector<Property*>& list);

    TransientTimeFunctionProperties* getTimeFunctionProperties() const { return timeFunctions.get(); }
    TransientActivationProperties* getActivationProperties() const { return activation.get(); }
    LogicalGroup& getTimeGroup() { return timeGroup; }

private:
    LogicalGroup timeGroup;
    std::unique_ptr<TransientTimeFunctionProperties> timeFunctions;
    std::unique_ptr<TransientActivationProperties> activation;
    TransientCallbackInterface* hostCallback;
};

} // namespace qardata

#endif
