#ifndef QARCORE_PROPERTIES_VALUE_H
#define QARCORE_PROPERTIES_VALUE_H

#include "core/Colour.h"
#include "properties/Property.h"

#include <string>

namespace qardata {

// A property with a value of type T and the two-sided access every sheet
// relies on: the model fills with initialise, writes edits of its own with
// setModifiedValue and reads back only the user's changes with
// getModifiedValue; the host reads with getValue and writes with setValue
// or the display strings. Instances exist for double, bool, std::string,
// unsigned int, int and Colour.
template <typename T>
class Value : public Property {
public:
    Value(std::string name, unsigned type, unsigned id, T initial);
    Value(const Value&) = default;
    ~Value() override;

    Property* clone() const override;
    void print() const override;
    // The stored value itself (the base unit for numbers), whatever the
    // state or validity.
    const T& getStoredValue() const { return value; }
    // Throws std::bad_cast when other is not a Value of the same T.
    bool merge(Property& other) override;
    void getDisplayString(std::string& text, unsigned& occurrence) const override;
    bool setFromDisplayString(const std::string& text, unsigned occurrence) override;
    void getValueString(std::string& text, unsigned& occurrence) const override;
    // Restores a stored value without touching the state. Text that does
    // not parse leaves the value as it was.
    void setFromValueString(const std::string& text, unsigned occurrence) override;
    bool isModified() const override;
    bool isLessThan(const Property& other) const override;

    // Model side: refused (false, value kept) in states Set and Differ.
    virtual bool initialise(T v);
    // Host side: a user edit.
    virtual bool setValue(T v);
    // Model side: a value that must be applied back like an edit.
    virtual void setModifiedValue(T v);
    virtual bool getValue(T& out) const;
    virtual bool getModifiedValue(T& out) const;
    virtual bool getEnabledValue(T& out) const;
    virtual bool isEqual(const T& v) const;
    virtual bool isDisplayedValueEqual(const T& v) const;
    virtual void valueToString(const T& v, std::string& text) const;
    // Whole-text parse in the classic locale; trailing blanks are allowed,
    // anything else after the value is refused. On failure out is unchanged.
    virtual bool stringToValue(T& out, const std::string& text) const;

protected:
    T value;
};

extern template class Value<double>;
extern template class Value<bool>;
extern template class Value<std::string>;
extern template class Value<unsigned int>;
extern template class Value<int>;
extern template class Value<Colour>;

} // namespace qardata

#endif
