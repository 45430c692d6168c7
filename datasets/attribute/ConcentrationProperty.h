#ifndef QARCORE_DATASETS_ATTRIBUTE_CONCENTRATIONPROPERTY_H
#define QARCORE_DATASETS_ATTRIBUTE_CONCENTRATIONPROPERTY_H

#include "properties/DynamicEnumProperty.h"

#include <string>

class AttributeNotifierInterface;

namespace qardata {

// The choice of one of the concentrations (species) the model solves. The
// solver knows fifteen, under variable codes 8 to 12 and 84 to 93; the
// choice offers those the host reports active, in that fixed order, and
// stores the concentration number 0 to 14 of the chosen one, so that a
// sheet keeping one entry per concentration indexes it by that number
// whatever position the choice has in the list offered.
class ConcentrationProperty : public DynamicEnumProperty {
public:
    static constexpr int count = 15;

    ConcentrationProperty(std::string key, AttributeNotifierInterface* notifier, unsigned id,
                          bool rebuildOnRequest);
    ConcentrationProperty(const ConcentrationProperty&) = default;
    ~ConcentrationProperty() override;

    Property* clone() const override;
    // Offers the concentrations that the host reports active, none in a
    // conduction-only model and none without a host.
    void rebuildItems() const override;

    // The concentration number of a solver variable code; any other code is
    // reported on standard output and gives count, one past the last number.
    static int mapValue(int variableCode);
    // The solver variable code of a concentration number; 0 for any other.
    static unsigned variableForIndex(int number);
    // mapValue without the report: -1 for a code that is no concentration.
    static int numberOfVariable(int variableCode);
    // "concentration1" to "concentration15"; null for any other number.
    static const char* keywordForIndex(int number);
};

} // namespace qardata

#endif
