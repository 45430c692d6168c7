#ifndef QARCORE_PROPERTIES_DOUBLETRIPLET_H
#define QARCORE_PROPERTIES_DOUBLETRIPLET_H

#include "properties/Group.h"
#include "properties/NumericValue.h"

#include <string>

namespace qardata {

// Three doubles that belong together (the sizes or coordinates of a
// position): one property for the data set, three numbers for the host.
// The triplet owns its three members, which share one unit link and so are
// shown in one unit.
class DoubleTriplet : public Group {
public:
    DoubleTriplet(std::string firstName, std::string secondName, std::string thirdName,
                  double first, double second, double third, UnitProxy* unit);
    DoubleTriplet(std::string firstName, std::string secondName, std::string thirdName,
                  UnitProxy* unit);
    ~DoubleTriplet() override;

    // The triplet and its three members alike.
    void setValid(bool valid) override;

    // Bounds in the base unit for all three members, with no message key;
    // the stored values are not checked against them.
    void setMinimum(double bound, unsigned mode);
    void setMaximum(double bound, unsigned mode);
    // Model-side copy of the other triplet's stored values: each member is
    // initialised with the other's stored value, so members already set or
    // differing keep theirs.
    DoubleTriplet& operator=(const DoubleTriplet& other);

    // The member at position 0, 1 or 2; null past them.
    NumericValue<double>* getMember(unsigned position) const;
};

} // namespace qardata

#endif
