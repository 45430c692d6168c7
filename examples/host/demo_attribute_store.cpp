/*
 * Takes one project through its attribute store: adding a fluid twice, duplicating a material,
 * deleting one that is in use, and fetching silicon together with its finish. The calls build on
 * each other, as the second add uses the block left by the first and the delete names the material
 * that was duplicated. Results are gathered on the way and compared at the end.
 */
#include "DemoStep.h"

#include <cstdio>
#include <cstring>

#include "model/attributes/PRJMaterialP.h"
#include "model/attributes/PRJSurfaceP.h"
#include "model/attributes/DefaultMaterials.h"
#include "model/project/PRJGeometricModel.h"
#include "model/project/Project.h"
#include "model/project/ProjectAttributeLists.h"

namespace {

Project::AttributeBlock fluidBlock(const char* name, float density) {
    Project::AttributeBlock block;
    block.setInt32(0, 1);
    // Offsets within an attribute's record count from the record's start, so the position of the
    // record inside the block is added to them.
    block.setText(Project::attributeBlockRecord + PRJProperty::nameOffset, 33, name);
    block.setFloat(Project::attributeBlockRecord + 120, density);
    return block;
}

}  // namespace

static DemoStep attributeStore(150, "The attribute store: reuse, duplicate, refused delete, built-in silicon", [] {
    Project p(PRJGeometricModel::standardModel);
    const qarserial noParent(0, 0, 0, 0);

    auto air = fluidBlock("Air", 1.16f);
    const int added = p.addAttributeFromBlock(air, noParent);
    std::printf("add \"Air\": result %d, fluids %zu\n", added, p.getAttributeLists()->count(1));
    // Working on a copy keeps the first block unchanged for the comparison of the serials below.
    auto again = air;  // the record now names the fluid just added
    const int reused = p.addAttributeFromBlock(again, noParent);
    // Compares the 16 bytes at offset 8 of both blocks; equal bytes mean that the second add led
    // to the same fluid.
    std::printf("add it again: result %d, status %d, same serial %s, fluids %zu\n", reused, p.getStatusCode(),
                std::memcmp(air.data() + 8, again.data() + 8, 16) == 0 ? "yes" : "no",
                p.getAttributeLists()->count(1));

    PRJMaterialP* copper = p.getCopperMaterial();
    ReferenceIdentity source, copy;
    copper->getIdentity(source);
    std::snprintf(copy.name, sizeof copy.name, "%s", "Copper (spare)");
    const int duplicated = p.duplicateAttribute(source, copy, 2);
    std::printf("duplicate \"%s\": result %d, materials %d, copy \"%s\"\n", copper->getName(), duplicated,
                p.getAttributeLists()->getMaterialCount(), copy.name);

    copper->addRef();  // as an object holding it would
    const int deleted = p.deleteAttribute(source, 2);
    // Read straight after the delete, before another call on the project can change the status.
    const int refusal = p.getStatusCode();
    std::printf("delete \"%s\" while in use: result %d, status %d\n", copper->getName(), deleted, refusal);
    // Balances the addRef above, so the material's count is as it was before the step.
    copper->release();

    PRJMaterialP::Record material;
    PRJSurfaceP::Record finish;
    initSiliconMaterial(material, finish);
    PRJMaterialP* silicon = p.findOrCreateMaterial(material.data(), material.size, finish.data(), finish.size);
    if (!silicon) return 1;
    const PRJSurfaceP* polished = silicon->getSurfaceFinish();
    std::printf("\"%s\" comes with the finish \"%s\"\n", silicon->getName(), polished ? polished->getName() : "(none)");
    // Passes when the first add returns 1, the repeat 0, the duplicate 1 and the delete 0 with
    // status 14, and silicon has a finish. The serials and list counts are printed but not
    // checked.
    return added == 1 && reused == 0 && duplicated == 1 && deleted == 0 && refusal == 14 && polished ? 0 : 1;
});
