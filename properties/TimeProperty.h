#ifndef QARCORE_PROPERTIES_TIMEPROPERTY_H
#define QARCORE_PROPERTIES_TIMEPROPERTY_H

#include "properties/NumericValue.h"

#include <string>

namespace qardata {

// A time (of day, or a duration) stored in seconds and never negative. Its
// numeric reads and writes go through the linked time unit like any
// number, but its text always shows and takes seconds, so the text does
// not depend on the unit chosen.
class TimeProperty : public NumericValue<double> {
public:
    TimeProperty(std::string name, unsigned id, UnitProxy* unit);
    TimeProperty(const TimeProperty&) = default;
    ~TimeProperty() override;

    Property* clone() const override;
    // The stored seconds, whatever the state.
    void getDisplayString(std::string& text, unsigned& occurrence) const override;
    // A user edit in seconds. The limits apply here as to setValue, so a
    // negative time typed as text is refused like a negative number.
    bool setFromDisplayString(const std::string& text, unsigned occurrence) override;

    // Writes the stored seconds while the property has a valid value.
    void getStoredValue(double& seconds) const;
    // Stores seconds as an edit, with no conversion and no limits check.
    bool setStoredValue(double seconds);
};

} // namespace qardata

#endif
