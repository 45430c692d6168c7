#include "properties/Value.h"

#include "properties/ValueText.h"

#include <iostream>
#include <locale>
#include <sstream>
#include <typeinfo>
#include <utility>

namespace qardata {

namespace {

// The text form and parse of each instance.
void format(const double& v, std::string& text) { text = detail::formatDouble(v, 6); }
void format(const int& v, std::string& text) { text = std::to_string(v); }
void format(const unsigned& v, std::string& text) { text = std::to_string(v); }
void format(const bool& v, std::string& text) { text = v ? "true" : "false"; }
void format(const std::string& v, std::string& text) { text = v; }
void format(const Colour& v, std::string& text) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << v;
    text = out.str();
}

bool parse(double& v, const std::string& text) { return detail::parseNumber(v, text); }
bool parse(int& v, const std::string& text) { return detail::parseNumber(v, text); }
bool parse(unsigned& v, const std::string& text) { return detail::parseNumber(v, text); }
// Only the exact words: a capital letter or a blank makes the text fail.
bool parse(bool& v, const std::string& text) {
    if (text == "true")
        v = true;
    else if (text == "false")
        v = false;
    else
        return false;
    return true;
}
bool parse(std::string& v, const std::string& text) {
    v = text;
    return true;
}
bool parse(Colour& v, const std::string& text) { return detail::parseColour(v, text); }

} // namespace

template <typename T>
Value<T>::Value(std::string name_, unsigned type_, unsigned id_, T initial)
    : Property(std::move(name_), type_, id_), value(std::move(initial)) {}

template <typename T>
Value<T>::~Value() = default;

template <typename T>
Property* Value<T>::clone() const {
    return new Value<T>(*this);
}

template <typename T>
void Value<T>::print() const {
    Property::print();
    std::cerr << " Value<" << value << "> " << "Current State <" << state << ">" << std::endl;
}

template <typename T>
bool Value<T>::merge(Property& other) {
    // The sheets of a selection are of one class, so the other property is
    // nearly always of this one's own class, which the type alone shows;
    // only the rest need the search through the class tree.
    const Value<T>& that = typeid(other) == typeid(*this) ? static_cast<const Value<T>&>(other)
                                                         : dynamic_cast<const Value<T>&>(other);
    if (!valid || !hasValue() || enabledState == Disabled)
        return false;
    if (!that.isValid()) {
        setValid(false);
        return false;
    }
    if (that.getEnabledState() == Disabled) {
        setEnabled(false);
        return false;
    }
    if (that.hasValue() && isEqual(that.value))
        return true;
    state = StateDiffer;
    return false;
}

template <typename T>
void Value<T>::getDisplayString(std::string& text, unsigned&) const {
    valueToString(value, text);
}

template <typename T>
bool Value<T>::setFromDisplayString(const std::string& text, unsigned) {
    T parsed(value);
    if (!stringToValue(parsed, text))
        return false;
    return setValue(std::move(parsed));
}

template <typename T>
void Value<T>::getValueString(std::string& text, unsigned&) const {
    valueToString(value, text);
}

template <typename T>
void Value<T>::setFromValueString(const std::string& text, unsigned) {
    T parsed(value);
    if (stringToValue(parsed, text))
        value = std::move(parsed);
}

template <typename T>
bool Value<T>::isModified() const {
    return valid && (state == StateDifferEdited || state == StateEdited);
}

template <typename T>
bool Value<T>::isLessThan(const Property& other) const {
    const Value<T>* that = dynamic_cast<const Value<T>*>(&other);
    return that != nullptr && value < that->value;
}

template <typename T>
bool Value<T>::initialise(T v) {
    if (state == StateSet || state == StateDiffer)
        return false;
    value = std::move(v);
    state = StateSet;
    return true;
}

template <typename T>
bool Value<T>::setValue(T v) {
    value = std::move(v);
    markEdited();
    return true;
}

template <typename T>
void Value<T>::setModifiedValue(T v) {
    value = std::move(v);
    setModified();
}

template <typename T>
bool Value<T>::getValue(T& out) const {
    if (!hasValue() || !valid)
        return false;
    out = value;
    return true;
}

template <typename T>
bool Value<T>::getModifiedValue(T& out) const {
    if (!isModified())
        return false;
    out = value;
    return true;
}

template <typename T>
bool Value<T>::getEnabledValue(T& out) const {
    if (!hasValue() || !valid || enabledState == Disabled)
        return false;
    out = value;
    return true;
}

template <typename T>
bool Value<T>::isEqual(const T& v) const {
    return value == v;
}

template <typename T>
bool Value<T>::isDisplayedValueEqual(const T& v) const {
    return isEqual(v);
}

template <typename T>
void Value<T>::valueToString(const T& v, std::string& text) const {
    format(v, text);
}

template <typename T>
bool Value<T>::stringToValue(T& out, const std::string& text) const {
    return parse(out, text);
}

template class Value<double>;
template class Value<bool>;
template class Value<std::string>;
template class Value<unsigned int>;
template class Value<int>;
template class Value<Colour>;

} // namespace qardata
