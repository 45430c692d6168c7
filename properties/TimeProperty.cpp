/*
 * Text entry parses seconds, checks them against a unit-free copy of the limits, then stores them
 * and marks the edit, while setStoredValue stores directly; refused text leaves the stored value
 * unchanged.
 */
#include "properties/TimeProperty.h"

#include <utility>

namespace qardata {

namespace {
constexpr unsigned kTimeType = 21;
} // namespace

TimeProperty::TimeProperty(std::string name_, unsigned id_, UnitProxy* unit_)
    : NumericValue<double>(std::move(name_), kTimeType, id_, 0.0, unit_) {
    // Inclusive lets exactly 0 through, while -0.5 typed as text fails the check.
    setMinimum(0.0, NumericLimits<double>::Inclusive, std::string());
}

TimeProperty::~TimeProperty() = default;

Property* TimeProperty::clone() const { return new TimeProperty(*this); }

void TimeProperty::getDisplayString(std::string& text, unsigned&) const {
    valueToString(value, text);
}

bool TimeProperty::setFromDisplayString(const std::string& text, unsigned) {
    double seconds = 0.0;
    if (!stringToValue(seconds, text))
        return false;
    // The text is in seconds, the unit the bounds are stored in: compare
    // against them unconverted.
    NumericLimits<double> inSeconds(limits);
    inSeconds.unit = nullptr;
    if (inSeconds.check(seconds) != 0)
        return false;
    value = seconds;
    markEdited();
    return true;
}

// Without a valid value the caller's variable keeps what it held, so set it beforehand.
void TimeProperty::getStoredValue(double& seconds) const {
    if (hasValue() && valid)
        seconds = value;
}

bool TimeProperty::setStoredValue(double seconds) {
    value = seconds;
    markEdited();
    return true;
}

} // namespace qardata
