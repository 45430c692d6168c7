/*
 * Finds the highest number in use among the model's wire points. The search starts at the root
 * assembly and descends through nested composites, with one running maximum and one found flag
 * passed by reference through all levels. Points whose number is not set do not count, and the
 * answer is 0 when there is no model, no root or no numbered point.
 */
#include "model/assemblies/PRJAssembly.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "smartparts/GOGenericObject.h"
#include "smartparts/PRJWirePoint.h"

#include <algorithm>
#include <vector>

namespace {

// Wire points are the members of their wire, not its children: the walk
// takes both lists of every smart part.
void highestBelow(const PRJComposite& container, std::int32_t& highest, bool& found)
{
    // Children and members go into the same vector, so getMembers has to append, not replace.
    std::vector<PRJTransfObj*> objects;
    container.getChildren(objects);
    if (const auto* part = dynamic_cast<const GOGenericObject*>(&container))
        part->getMembers(objects);
    for (const PRJTransfObj* object : objects) {
        if (const auto* point = dynamic_cast<const PRJWirePoint*>(object)) {
            if (point->isNumberSet()) {
                // The first number is taken as it is, not compared with the starting 0: with -5
                // and -3 the result is -3.
                highest = found ? std::max(highest, point->getNumber()) : point->getNumber();
                found = true;
            }
        } else if (const auto* inner = dynamic_cast<const PRJComposite*>(object)) {
            highestBelow(*inner, highest, found);
        }
    }
}

} // namespace

std::int32_t Project::getHighestWirePointNumber() const
{
    const PRJGeometricModel* model = getPRJGeometricModel();
    const PRJComposite* root = model ? model->getRootAssembly() : nullptr;
    if (!root)
        return 0;
    std::int32_t highest = 0;
    bool found = false;
    highestBelow(*root, highest, found);
    return found ? highest : 0;
}
