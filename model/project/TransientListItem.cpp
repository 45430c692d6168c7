/*
 * Walks a project's global settings and model tree and gathers pointers to the transient
 * attributes found there. The collect method drives the run: it empties the working list, appends
 * from the global settings, then from the root and the system assembly, and filters once at the
 * end. The add steps share that working list as their only output, so their order decides the
 * order of the result. Nothing here creates or deletes an attribute; the pointers are borrowed
 * from the model.
 */
#include "model/project/TransientListItem.h"

#include "model/assemblies/PRJAssembly.h"
#include "model/assemblies/PRJComposite.h"
#include "model/attributes/PRJAmbientP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/objects/PRJTransfObj.h"
#include "model/project/PRJGeometricModel.h"
#include "model/setup/PRJGlobalSettings.h"
#include "smartparts/GOFan.h"
#include "model/attributes/PRJFanP.h"

#include <algorithm>

namespace {

constexpr int kThermal = 5;
constexpr int kSource = 6;
constexpr int kAmbient = 9;
// Faces 0 to 7 may carry their own ambient attribute.
constexpr int kAmbientFaces = 8;
// An object with this status word is left out of the solution.
constexpr std::int32_t kExcludedStatus = 16;

// The containers whose members count: assemblies, heat pipes, network
// nodes and assemblies, power-map nets. Smart parts count as one object.
bool isDescended(int type) { return type == 5 || type == 52 || type == 53 || type == 54 || type == 70; }

} // namespace

TransientListItem::TransientListItem(PRJGlobalSettings* globalSettings, PRJGeometricModel* model)
    : globalSettings(globalSettings), model(model) {}

TransientListItem::~TransientListItem() = default;

void TransientListItem::collect(std::vector<PRJTransientP*>& out) {
    // Without this, a second collect on the same item would return the first run's pointers as
    // well.
    transients.clear();
    addGlobalSettings();
    if (model) {
        addFromContainer(model->getRootAssembly());
        addFromContainer(model->getSystemAssembly());
    }
    // Filtering waits until every source has appended, so the add steps need no check of their
    // own. The working list is then copied to out and stays filled until the next collect.
    removeUnlisted();
    out = transients;
}

void TransientListItem::addFromContainer(const PRJComposite* container) {
    if (!container)
        return;
    for (auto child = container->beginChildren(); child != container->endChildren(); ++child) {
        const PRJTransfObj* object = *child;
        // The test comes before the descent, so a deactivated or excluded container takes its
        // whole subtree with it, even members that are active themselves.
        if (!object || object->isDeactivated() == 1 || object->getStatus() == kExcludedStatus)
            continue;
        // An object's own attributes go in ahead of those of its members, which makes the walk
        // depth first.
        addFromObject(object);
        if (isDescended(object->getObjectType()))
            addFromContainer(dynamic_cast<const PRJComposite*>(object));
    }
}

void TransientListItem::addFromObject(const PRJTransfObj* object) {
    addThermal(object);
    addSource(object);
    addAmbient(object);
    addFan(object);
}

void TransientListItem::addThermal(const PRJTransfObj* object) {
    // A missing attribute and one of another class both come out of the cast as null, so either
    // adds nothing.
    if (auto* thermal = dynamic_cast<PRJThermalP*>(object->getAttribute(kThermal, 0)))
        thermal->collectTransients(transients);
}

void TransientListItem::addSource(const PRJTransfObj* object) {
    if (auto* source = dynamic_cast<PRJSourceP*>(object->getAttribute(kSource, 0)))
        source->collectTransients(transients);
}

void TransientListItem::addAmbient(const PRJTransfObj* object) {
    // An ambient of the whole object hides those of its faces.
    if (auto* ambient = dynamic_cast<PRJAmbientP*>(object->getAttribute(kAmbient, 0))) {
        ambient->collectTransients(transients);
        return;
    }
    for (int face = 0; face < kAmbientFaces; ++face)
        if (auto* ambient = dynamic_cast<PRJAmbientP*>(object->getAttribute(kAmbient, face)))
            ambient->collectTransients(transients);
}

void TransientListItem::addFan(const PRJTransfObj* object) {
    // The transient is reached through the fan object itself, not by an attribute kind as in the
    // other steps.
    const auto* fan = dynamic_cast<const GOFan*>(object);
    if (!fan || !fan->getFanAttribute()) return;
    if (PRJTransientP* transient = fan->getFanAttribute()->getTransient()) transients.push_back(transient);
}

void TransientListItem::addGlobalSettings() {
    if (!globalSettings)
        return;
    for (PRJProperty* attribute : {globalSettings->getFirstAttribute(), globalSettings->getSecondAttribute()})
        if (auto* transient = dynamic_cast<PRJTransientP*>(attribute))
            transients.push_back(transient);
}

void TransientListItem::removeUnlisted() {
    transients.erase(std::remove_if(transients.begin(), transients.end(),
                                    [](const PRJTransientP* t) {
                                        // Of transients with the words 0, 1, 2 and 3, the first
                                        // and the third stay.
                                        const std::int32_t word = t->getActivation();
                                        return word != 0 && word != 2;
                                    }),
                     transients.end());
}
