#ifndef QARCORE_DATASETS_ATTRIBUTE_SOURCEPROPERTY_H
#define QARCORE_DATASETS_ATTRIBUTE_SOURCEPROPERTY_H

#include "properties/DynamicEnumProperty.h"

#include <array>
#include <string>

class AttributeNotifierInterface;

namespace qardata {

// The choice of the solved quantity a source applies to: one of 23 fixed
// quantities, of which it offers only those the host says the model solves.
// The code stored for an item is the quantity index (0 pressure ...
// 22 potential), not the solver's variable code; the static translations
// between the two serve every caller that keeps per-variable entries.
class SourceProperty : public DynamicEnumProperty {
public:
    static constexpr int quantityCount = 23;
    // The index of the first concentration; its number is index - this.
    static constexpr int firstConcentrationIndex = 7;

    SourceProperty(std::string key, AttributeNotifierInterface* notifier, unsigned id, bool rebuildOnRequest);
    // Copies the lists and the host's answers without asking again.
    SourceProperty(const SourceProperty&) = default;
    ~SourceProperty() override;

    Property* clone() const override;
    // Asks the host again and offers the available quantities in index
    // order, whatever order the host lists its concentrations in.
    void rebuildItems() const override;

    // The quantity index of a solver variable code; any other code is
    // reported on standard output and gives -1.
    static int mapValue(int variableCode);
    // The solver variable code of a quantity index; 0 for any other index.
    static unsigned variableForIndex(int index);
    // Whether the code is one of the fifteen concentrations.
    static bool isTransportScalarVariable(int variableCode);
    // The keyword of a quantity index ("pressure" ... "potential"); null for
    // any other index.
    static const char* keywordForIndex(int index);

    // Whether the model, as the host last answered, solves the variable.
    bool isVariableAvailable(int variableCode) const;
    bool isConcentrationActive(int variableCode) const;
    // Asks the host again; the offered lists stay as they are.
    void refreshHostState();

private:
    void askHost() const;

    // The host's answers, kept with the lists they were built from.
    mutable bool turbulenceAbsent = false;
    mutable bool zVelocityExcluded = false;
    mutable bool flowOnly = false;
    mutable bool conductionOnly = false;
    mutable bool potentialModelled = false;
    mutable std::array<bool, 15> concentrationActive{};
};

} // namespace qardata

#endif
