/*
 * Takes two choices through a host's round trip: set from a model code, narrowed by a variant or a
 * variable id, shown as text, edited, and read back as a code.
 */
#include "DemoStep.h"

#include "properties/enums/ModelSetupEnums.h"
#include "properties/enums/SourceResistanceEnums.h"

#include <cstdio>
#include <string>

// A host fills two choices from model codes, shows their lists and hands an
// edit back to the model.
static DemoStep step(40, "Choices translate between model codes and keywords", [] {
    qardata::GravityDirectionEnum gravity(5);
    gravity.modelInitialiseValue(5);
    gravity.setVariant(2);
    for (const qardata::EnumValueItem& item : *gravity.getItems())
        std::printf("  %-5s %s%s\n", item.keyword.c_str(), item.enabled ? "" : "disabled: ",
                    item.messageKey.c_str());
    // A false return means that the choice was refused under variant 2, and the message appears
    // just in that case.
    if (!gravity.setValue(2))
        std::printf("  \"posY\" is ruled out on this sheet\n");

    qardata::SourceOptionEnum option("option", 12);
    option.setVariableId(104);
    option.modelInitialiseValue(3);
    std::string text;
    unsigned occurrence = 0;
    option.getDisplayString(text, occurrence);
    std::printf("  potential source option shows \"%s\"\n", text.c_str());
    option.setFromDisplayString("totalSource", 0);
    unsigned code = 0;
    // The code goes out through the pointer and is used only if the choice reports an edit made
    // since it was set to 3.
    if (option.modelGetModifiedValue(&code))
        std::printf("  the edit goes back to the model as option code %u\n", code);
    return 0;
});
