#ifndef QARCORE_SMARTPARTS_RECORDSHEETROWS_H
#define QARCORE_SMARTPARTS_RECORDSHEETROWS_H

#include <cstddef>
#include <cstdint>

#include "properties/NumericValue.h"
#include "properties/Value.h"

// The rows through which a record-kept part exchanges the plain fields of
// its record with its sheet: each row names the sheet's property, the
// field's offset and the change marks (the part's own bits) that an edit
// of it raises. Filling initialises the property from the field; applying
// an edit hands the field's current value to the previous-values sheet,
// then stores the new value (numbers rounded to the field's float).
namespace recordsheet {

template <class Sheet>
struct FloatRow {
    qardata::Value<double>& (*property)(Sheet&);
    std::size_t offset;
    unsigned marks;

    template <class Record>
    void fill(Sheet& sheet, const Record& record) const {
        property(sheet).initialise(record.getFloat(offset));
    }
    template <class Record>
    bool apply(Sheet& next, Sheet& old, Record& record) const {
        double v = 0.0;
        if (!property(next).getModifiedValue(v)) return false;
        property(old).setModifiedValue(record.getFloat(offset));
        record.setFloat(offset, static_cast<float>(v));
        return true;
    }
};

template <class Sheet>
struct IntRow {
    qardata::Value<int>& (*property)(Sheet&);
    std::size_t offset;
    unsigned marks;

    template <class Record>
    void fill(Sheet& sheet, const Record& record) const {
        property(sheet).initialise(record.getInt32(offset));
    }
    template <class Record>
    bool apply(Sheet& next, Sheet& old, Record& record) const {
        int v = 0;
        if (!property(next).getModifiedValue(v)) return false;
        property(old).setModifiedValue(record.getInt32(offset));
        record.setInt32(offset, v);
        return true;
    }
};

// A unit choice: the field holds the shown unit's index.
template <class Sheet>
struct UnitRow {
    qardata::Value<unsigned>& (*property)(Sheet&);
    std::size_t offset;
    unsigned marks;

    template <class Record>
    void fill(Sheet& sheet, const Record& record) const {
        property(sheet).initialise(record.getUInt32(offset));
    }
    template <class Record>
    bool apply(Sheet& next, Sheet& old, Record& record) const {
        unsigned v = 0;
        if (!property(next).getModifiedValue(v)) return false;
        property(old).setModifiedValue(record.getUInt32(offset));
        record.setUInt32(offset, v);
        return true;
    }
};

}  // namespace recordsheet

// The accessors of rows: the sheet's property of that name.
#define QAR_SHEET_DOUBLE(Sheet, member) [](Sheet & s) -> qardata::Value<double>& { return s.member; }
#define QAR_SHEET_INT(Sheet, member) [](Sheet & s) -> qardata::Value<int>& { return s.member; }
#define QAR_SHEET_UNIT(Sheet, member) [](Sheet & s) -> qardata::Value<unsigned>& { return s.member; }

#endif
