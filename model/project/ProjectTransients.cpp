// The transient attributes the model uses, and the save times, for the
// transient-solution settings.
#include <deque>
#include <vector>

#include "model/assemblies/PRJAssembly.h"
#include "model/attributes/PRJAmbientP.h"
#include "model/attributes/PRJSourceP.h"
#include "model/attributes/PRJThermalP.h"
#include "model/attributes/PRJTransientP.h"
#include "model/objects/PRJSourceCuboid.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/Project.h"
#include "model/setup/PRJGlobalSettings.h"

namespace {

constexpr std::int32_t thermalCode = 5;
constexpr std::int32_t ambientCode = 9;

// The attributes of the list that some object uses, as the kind's class.
template <class A, class Visit>
void forEachUsed(const ProjectAttributeLists::List* list, const Visit& visit) {
    // A missing list counts as empty. Null, unused and differently typed entries are passed over,
    // so visit needs no checks of its own.
    if (!list) return;
    for (const auto& attribute : *list)
        if (attribute && attribute->getUseCount() != 0)
            if (const auto* typed = dynamic_cast<const A*>(attribute.get())) visit(*typed);
}

}  // namespace

// Appends to out without clearing it, in the order thermal, source, ambient, global settings.
// Nothing here removes duplicates, so a transient reached by two routes can be appended twice.
void Project::collectTransientAttributes(std::vector<PRJTransientP*>& out) const {
    forEachUsed<PRJThermalP>(attributeLists_->list(thermalCode),
                             [&out](const PRJThermalP& thermal) { thermal.collectTransients(out); });
    if (geometricModel_) {
        // Sources are reached through the cuboids that hold them, not through an attribute list. A
        // source that no cuboid refers to is therefore not gathered here, and one shared by two
        // cuboids is visited twice.
        std::deque<PRJTransfObj*> cuboids;
        PRJGeometricModel::collectObjectsOfTypeFiltered(cuboids, geometricModel_->getRootAssembly(),
                                                        PRJSourceCuboid::typeCode, 0, true, false);
        for (const PRJTransfObj* object : cuboids) {
            const auto* cuboid = dynamic_cast<const PRJSourceCuboid*>(object);
            // A failed cast or a cuboid without a source both end as null, which the next test
            // skips.
            const auto* source = cuboid ? dynamic_cast<const PRJSourceP*>(cuboid->getSource()) : nullptr;
            if (source && source->getUseCount() != 0) source->collectTransients(out);
        }
    }
    forEachUsed<PRJAmbientP>(attributeLists_->list(ambientCode),
                             [&out](const PRJAmbientP& ambient) { ambient.collectTransients(out); });
    if (globalSettings_) {
        std::vector<PRJProperty*> entries;
        globalSettings_->getEntries(entries);
        // The entries are of mixed classes. Those that are transients themselves go straight into
        // out, with no use count asked for, unlike the attributes above.
        for (PRJProperty* entry : entries)
            if (auto* transient = dynamic_cast<PRJTransientP*>(entry)) out.push_back(transient);
    }
}

std::int32_t Project::getSaveTimes(std::vector<float>& out) const {
    // Unlike collectTransientAttributes, this replaces what out held, so the returned count is the
    // number of save times alone.
    out.clear();
    for (std::uint64_t i = 0; i < saveTimes_.count(); ++i) out.push_back(saveTimes_.getSaveTime(i));
    return static_cast<std::int32_t>(out.size());
}
