#ifndef QARCORE_PROPERTIES_DATEPROPERTY_H
#define QARCORE_PROPERTIES_DATEPROPERTY_H

#include "properties/NumericValue.h"

#include <string>

namespace qardata {

// A whole day number, at least 1 (the day of the year of the solar
// set-up). It takes no part in merging a multiple selection: each sheet
// keeps its own day.
class DateProperty : public NumericValue<int> {
public:
    DateProperty(std::string name, unsigned id);
    DateProperty(const DateProperty&) = default;
    ~DateProperty() override;

    Property* clone() const override;
    // Never agrees and never changes anything.
    bool merge(Property& other) override;
};

} // namespace qardata

#endif
