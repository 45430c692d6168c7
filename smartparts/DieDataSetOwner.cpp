#include "datasets/die/DieDataSet.h"

#include "smartparts/GODie.h"

// The die sheet's calls into its die, which reloads the sheet's sources and
// checks their rectangles: defined with the smart parts, whose class they
// call.

namespace qardata {

void DieDataSet::notifyOwner()
{
    for (Property* p : std::initializer_list<Property*>{&powerUnit, &sizeLengthUnit, &numberInX0Direction,
                                                        &numberInY0Direction, &discreteSources,
                                                        &totalCoverageSources, &sourceDefinitionDiscrete,
                                                        &sourceDefinitionTotal})
        p->resetState();
    if (owner)
        owner->emptyHook(this);
}

bool DieDataSet::validateRows(std::vector<unsigned>& rowFlags)
{
    if (!owner)
        return false;
    std::vector<std::vector<double>> rectangles;
    discreteSources.getRectangles(rectangles);
    rowFlags.assign(rectangles.size(), 0);
    return owner->checkHook(rectangles, rowFlags) == 0;
}

} // namespace qardata
