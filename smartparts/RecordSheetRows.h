#ifndef QARCORE_SMARTPARTS_RECORDSHEETROWS_H
#define QARCORE_SMARTPARTS_RECORDSHEETROWS_H

#include <cstddef>
#include <cstdint>

#include "properties/Value.h"

// The rows through which a record-kept part exchanges the plain fields of
// its record with its sheet: each row names the sheet's property, the
// field's offset and the change marks (the part's own bits) that an edit
// of it raises. Filling initialises the property from the field; applying
// an edit hands the field's current value to the previous-values sheet,
// then stores the new value (numbers rounded to the field's float).
namespace recordsheet {

// How a field of each kind is read and written: a float shown as a
// double, a signed count, or a unit index.
template <class V>
struct Field;
template <>
struct Field<double> {
    template <class Record>
    static double get(const Record& r, std::size_t at) { return r.getFloat(at); }
    template <class Record>
    static void set(Record& r, std::size_t at, double v) { r.setFloat(at, static_cast<float>(v)); }
};
template <>
struct Field<int> {
    template <class Record>
    static int get(const Record& r, std::size_t at) { return r.getInt32(at); }
    template <class Record>
    static void set(Record& r, std::size_t at, int v) { r.setInt32(at, v); }
};
template <>
struct Field<unsigned> {
    template <class Record>
    static unsigned get(const Record& r, std::size_t at) { return r.getUInt32(at); }
    template <class Record>
    static void set(Record& r, std::size_t at, unsigned v) { r.setUInt32(at, v); }
};

template <class Sheet, class V>
struct Row {
    qardata::Value<V>& (*property)(Sheet&);
    std::size_t offset;
    unsigned marks;

    template <class Record>
    void fill(Sheet& sheet, const Record& record) const {
        property(sheet).initialise(Field<V>::get(record, offset));
    }
    template <class Record>
    bool apply(Sheet& next, Sheet& old, Record& record) const {
        V v{};
        if (!property(next).getModifiedValue(v)) return false;
        property(old).setModifiedValue(Field<V>::get(record, offset));
        Field<V>::set(record, offset, v);
        return true;
    }
};

template <class Sheet>
using FloatRow = Row<Sheet, double>;
template <class Sheet>
using IntRow = Row<Sheet, int>;
// A unit choice: the field holds the shown unit's index.
template <class Sheet>
using UnitRow = Row<Sheet, unsigned>;

}  // namespace recordsheet

// The accessors of rows: the sheet's property of that name.
#define QAR_SHEET_DOUBLE(Sheet, member) [](Sheet & s) -> qardata::Value<double>& { return s.member; }
#define QAR_SHEET_INT(Sheet, member) [](Sheet & s) -> qardata::Value<int>& { return s.member; }
#define QAR_SHEET_UNIT(Sheet, member) [](Sheet & s) -> qardata::Value<unsigned>& { return s.member; }

#endif
