#ifndef QARCORE_PROPERTIES_NUMERICVALUE_H
#define QARCORE_PROPERTIES_NUMERICVALUE_H

#include "properties/UnitProxy.h"
#include "properties/Value.h"

#include <string>
#include <vector>

namespace qardata {

// Default message keys of numeric limits, for the host to look up.
extern const std::string gMaximumNumericLimit;
extern const std::string gMinimumNumericLimit;

// Bounds of a numeric value, kept in the base unit. A mode of 0 switches
// a bound off, 1 makes it exclusive, 2 inclusive. The double instance
// compares in the displayed unit and tolerantly at the bound, so that a
// value typed equal to the bound as shown counts as on it.
template <typename T>
struct NumericLimits {
    enum Mode : unsigned { None = 0, Exclusive = 1, Inclusive = 2 };

    explicit NumericLimits(UnitProxy* unit);

    // The bound as shown (converted to the displayed unit for double).
    T getMinimum() const;
    T getMaximum() const;
    bool isAboveMinimum(const T& v) const;
    bool isBelowMaximum(const T& v) const;
    // 0 inside, 1 below the minimum, 2 above the maximum.
    unsigned check(const T& v) const;

    unsigned minimumMode;
    unsigned maximumMode;
    T minimum;
    T maximum;
    UnitProxy* unit;
    std::string maximumMessage;
    std::string minimumMessage;
};

// A numeric property: the value is stored in the base unit of its quantity.
// The host side (setValue, getValue, display strings, displayed-value
// comparison) works in the unit shown and setValue checks the limits; the
// model side works in the base unit and checks nothing. Only the double
// instance converts and compares tolerantly; int, unsigned int and bool
// compare exactly and never convert.
template <typename T>
class NumericValue : public Value<T> {
public:
    NumericValue(std::string name, unsigned type, unsigned id, T initial, UnitProxy* unit);
    NumericValue(const NumericValue&) = default;
    ~NumericValue() override;

    Property* clone() const override;
    void getUnits(std::vector<Property*>& units) const override;
    void getDisplayString(std::string& text, unsigned& occurrence) const override;
    void getValueString(std::string& text, unsigned& occurrence) const override;
    bool isLessThan(const Property& other) const override;
    bool setValue(T v) override;
    bool getValue(T& out) const override;
    bool isEqual(const T& v) const override;
    bool isDisplayedValueEqual(const T& v) const override;

    void setMinimum(T bound, unsigned mode, std::string messageKey);
    void setMaximum(T bound, unsigned mode, std::string messageKey);

    const NumericLimits<T>& getLimits() const { return limits; }
    // Some data sets write bounds, modes and keys directly.
    NumericLimits<T>& getLimits() { return limits; }
    UnitProxy* getUnitProxy() const { return unit; }

protected:
    NumericLimits<T> limits;
    UnitProxy* unit;
};

extern template struct NumericLimits<double>;
extern template struct NumericLimits<int>;
extern template struct NumericLimits<unsigned int>;
extern template struct NumericLimits<bool>;
extern template class NumericValue<double>;
extern template class NumericValue<int>;
extern template class NumericValue<unsigned int>;
extern template class NumericValue<bool>;

} // namespace qardata

#endif
