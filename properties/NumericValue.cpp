/*
 * Holds a number in its base unit and converts it only where it meets the user. setValue takes a
 * number as shown, checks it against the bounds as shown, and converts it for storage; getValue
 * and getDisplayString convert the other way. Bounds are also stored in the base unit and carry
 * their own unit pointer, which may differ from the value's. Only doubles are converted or
 * compared with a tolerance; the other types are used exactly as stored.
 */
#include "properties/NumericValue.h"

#include "properties/ApproximatelyEqual.h"
#include "properties/UnitEnum.h"
#include "properties/ValueText.h"

#include <cfloat>
#include <type_traits>
#include <utility>

namespace qardata {

const std::string gMaximumNumericLimit = "maximumNumericLimit";
const std::string gMinimumNumericLimit = "minimumNumericLimit";

namespace {

// A bound as the host sees it.
template <typename T>
T shown(T bound, const UnitProxy* unit) {
    if constexpr (std::is_same_v<T, double>) {
        if (unit != nullptr)
            unit->convertFromBaseUnit(bound);
    }
    return bound;
}

// Whether v lies on the permitted side of a bound; `side` is +1 for a
// lower bound, -1 for an upper one. Written as "strictly inside" rather
// than "not outside" so that a NaN is refused by any active bound.
template <typename T>
bool withinBound(const T& v, T bound, unsigned mode, int side) {
    if (mode == NumericLimits<T>::None)
        return true;
    // A double within tolerance of the bound counts as lying on it, and the mode alone then
    // decides. With a bound of 5, a value a rounding error away from 5 passes if the bound is
    // inclusive, even from just outside, and fails if it is exclusive, even from just inside.
    bool onBound;
    if constexpr (std::is_same_v<T, double>)
        onBound = isApproximatelyEqual(v, bound);
    else
        onBound = (v == bound);
    if (onBound)
        return mode == NumericLimits<T>::Inclusive;
    return side > 0 ? bound < v : v < bound;
}

} // namespace

template <typename T>
NumericLimits<T>::NumericLimits(UnitProxy* unit_)
    : minimumMode(None), maximumMode(None), minimum(), maximum(), unit(unit_) {
    // Other types start with both modes None, so their zero-initialised bounds are not applied
    // until a bound is set.
    if constexpr (std::is_same_v<T, double>) {
        // Anything a float can hold, so values survive single-precision
        // consumers; the bounds themselves are outside.
        minimumMode = Exclusive;
        maximumMode = Exclusive;
        minimum = -FLT_MAX;
        maximum = FLT_MAX;
        maximumMessage = gMaximumNumericLimit;
        minimumMessage = gMinimumNumericLimit;
    }
}

template <typename T>
T NumericLimits<T>::getMinimum() const {
    return shown(minimum, unit);
}

template <typename T>
T NumericLimits<T>::getMaximum() const {
    return shown(maximum, unit);
}

template <typename T>
bool NumericLimits<T>::isAboveMinimum(const T& v) const {
    return withinBound(v, getMinimum(), minimumMode, +1);
}

template <typename T>
bool NumericLimits<T>::isBelowMaximum(const T& v) const {
    return withinBound(v, getMaximum(), maximumMode, -1);
}

// Gives 0 for a permitted value, 1 for a failed minimum and 2 for a failed maximum. The minimum is
// tested first, so a value that fails both reports 1.
template <typename T>
unsigned NumericLimits<T>::check(const T& v) const {
    if (!isAboveMinimum(v))
        return 1;
    if (!isBelowMaximum(v))
        return 2;
    return 0;
}

template <typename T>
NumericValue<T>::NumericValue(std::string name_, unsigned type_, unsigned id_, T initial,
                              UnitProxy* unit_)
    : Value<T>(std::move(name_), type_, id_, initial), limits(unit_), unit(unit_) {}

template <typename T>
NumericValue<T>::~NumericValue() = default;

template <typename T>
Property* NumericValue<T>::clone() const {
    return new NumericValue<T>(*this);
}

// Appends nothing when the value has no unit, so the caller's vector may come back unchanged.
template <typename T>
void NumericValue<T>::getUnits(std::vector<Property*>& units) const {
    if (unit != nullptr && unit->getUnit() != nullptr)
        units.push_back(unit->getUnit());
}

template <typename T>
void NumericValue<T>::getDisplayString(std::string& text, unsigned&) const {
    this->valueToString(shown(this->value, unit), text);
}

// Unlike getDisplayString, this writes a double in its base unit, so the text does not depend on
// the unit chosen for display.
template <typename T>
void NumericValue<T>::getValueString(std::string& text, unsigned& occurrence) const {
    if constexpr (std::is_same_v<T, double>)
        text = detail::formatDouble(this->value, 15);
    else
        Value<T>::getValueString(text, occurrence);
}

// Doubles that are equal within tolerance are not less than one another in either direction, so
// rounding noise does not decide their order. The comparison uses stored values, not shown ones.
template <typename T>
bool NumericValue<T>::isLessThan(const Property& other) const {
    if constexpr (std::is_same_v<T, double>) {
        const auto* numeric = dynamic_cast<const NumericValue<double>*>(&other);
        // The other's tolerant equality is symmetric: it compares against the
        // larger of the two magnitudes.
        if (numeric != nullptr && numeric->isEqual(this->value))
            return false;
    }
    return Value<T>::isLessThan(other);
}

// The check must come before the conversion, since the bounds are compared as shown. Say the base
// unit is metres, the display unit millimetres and the stored maximum 2: an entry of 1500 is
// checked against 2000 and then stored as 1.5. A refused value changes nothing and is not marked
// as an edit.
template <typename T>
bool NumericValue<T>::setValue(T v) {
    if (limits.check(v) != 0)
        return false;
    if constexpr (std::is_same_v<T, double>) {
        if (unit != nullptr)
            unit->convertToBaseUnit(v);
    }
    this->value = v;
    this->markEdited();
    return true;
}

// On false, out keeps what the caller put there; DoubleListPropertyItem::accept relies on this for
// its default.
template <typename T>
bool NumericValue<T>::getValue(T& out) const {
    if (!this->hasValue() || !this->valid)
        return false;
    out = shown(this->value, unit);
    return true;
}

// Compares v with the stored number, so v must be in the base unit; isDisplayedValueEqual takes v
// in the display unit instead.
template <typename T>
bool NumericValue<T>::isEqual(const T& v) const {
    if constexpr (std::is_same_v<T, double>)
        return isApproximatelyEqual(this->value, v);
    else
        return this->value == v;
}

template <typename T>
bool NumericValue<T>::isDisplayedValueEqual(const T& v) const {
    if constexpr (std::is_same_v<T, double>)
        return isApproximatelyEqual(shown(this->value, unit), v);
    else
        return this->value == v;
}

// The bound is given in the base unit and replaces the earlier one together with its mode and
// message. The present value is not checked again; the new bound takes effect at the next
// setValue. Mode None switches the bound off.
template <typename T>
void NumericValue<T>::setMinimum(T bound, unsigned mode, std::string messageKey) {
    limits.minimum = bound;
    limits.minimumMode = mode;
    limits.minimumMessage = std::move(messageKey);
}

template <typename T>
void NumericValue<T>::setMaximum(T bound, unsigned mode, std::string messageKey) {
    limits.maximum = bound;
    limits.maximumMode = mode;
    limits.maximumMessage = std::move(messageKey);
}

// The member definitions are in this source file, so other sources can link only against the types
// instantiated here. A further number type needs its own pair of lines.
template struct NumericLimits<double>;
template struct NumericLimits<int>;
template struct NumericLimits<unsigned int>;
template struct NumericLimits<bool>;
template class NumericValue<double>;
template class NumericValue<int>;
template class NumericValue<unsigned int>;
template class NumericValue<bool>;

} // namespace qardata
