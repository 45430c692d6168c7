#ifndef QARCORE_MODEL_PROJECT_TRANSIENTLISTITEM_H
#define QARCORE_MODEL_PROJECT_TRANSIENTLISTITEM_H

#include <vector>

class PRJComposite;
class PRJGeometricModel;
class PRJGlobalSettings;
class PRJTransfObj;
class PRJTransientP;

// Gathers the transient attributes a project uses: the global settings'
// two, and those on the thermal, source, ambient and fan attributes of
// every active object of the model. An attribute used in several places is
// collected each time; the caller removes repetitions.
class TransientListItem {
public:
    // Either source may be null and then contributes nothing.
    TransientListItem(PRJGlobalSettings* globalSettings, PRJGeometricModel* model);
    ~TransientListItem();

    // out becomes the collection of the listable transients.
    void collect(std::vector<PRJTransientP*>& out);

    // Steps of the collection, each only appending.
    void addFromContainer(const PRJComposite* container);
    void addFromObject(const PRJTransfObj* object);
    void addThermal(const PRJTransfObj* object);
    void addSource(const PRJTransfObj* object);
    void addAmbient(const PRJTransfObj* object);
    // The transient of a fan's own fan attribute.
    void addFan(const PRJTransfObj* object);
    void addGlobalSettings();
    // Keeps only the transients whose listing word is 0 or 2, in order.
    void removeUnlisted();

private:
    PRJGlobalSettings* globalSettings;
    PRJGeometricModel* model;
    std::vector<PRJTransientP*> transients;
};

#endif
