/*
 * Resolves the serials to objects first, then climbs the parents of each object and drops it when
 * a chosen one lies above. The passes stay separate because a container may come later in the
 * input than its contents.
 */
#include "model/entity/SerialList.h"

#include "model/assemblies/PRJComposite.h"
#include "model/objects/PRJTransfObj.h"

#include <set>
#include <vector>

void selectTopLevelSerials(const Dlist<qarserial>& input, PRJComposite* rootAssembly, Dlist<qarserial>& output,
                           PRJComposite* systemAssembly)
{
    std::vector<PRJTransfObj*> chosen;
    std::set<const PRJTransfObj*> chosenSet;
    input.forEach([&](const qarserial& serial) {
        PRJTransfObj* object = rootAssembly ? rootAssembly->findChildBySerial(serial) : nullptr;
        if (!object && systemAssembly)
            object = systemAssembly->findChildBySerial(serial);
        // The set rejects an object named twice; the vector keeps the input order, which a set of
        // pointers would lose.
        if (object && chosenSet.insert(object).second)
            chosen.push_back(object);
    });

    const std::uint32_t tag = input.getTag();
    for (PRJTransfObj* object : chosen) {
        bool inside = false;
        for (const PRJTransfObj* up = object->getParent(); up && !inside; up = up->getParent())
            inside = chosenSet.count(up) != 0;
        if (inside)
            continue;
        qarserial serial;
        object->getSerial(serial);
        output.add(serial, tag);
    }
    output.rewind();
}
