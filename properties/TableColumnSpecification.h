#ifndef QARCORE_PROPERTIES_TABLECOLUMNSPECIFICATION_H
#define QARCORE_PROPERTIES_TABLECOLUMNSPECIFICATION_H

#include <string>

class AttributeNotifierInterface;

namespace qardata {

class Property;
class UnitProxy;

// One column of a table: its heading, the kind of cell it holds and what a
// cell of that kind needs (a unit link for numbers, a resolver and an
// attribute type for attachments). The table asks it for a fresh cell for
// every row it builds; the cells are ordinary properties.
class TableColumnSpecification {
public:
    // Column types with a cell class: 1 text, 2 flag, 3 whole number,
    // 4 double, 8 attachment, 11 node name, 16 string node name.
    enum ColumnType : unsigned {
        StringColumn = 1,
        BoolColumn = 2,
        IntColumn = 3,
        DoubleColumn = 4,
        AttachmentColumn = 8,
        NodeNameColumn = 11,
        StringNodeNameColumn = 16
    };

    TableColumnSpecification(std::string name, unsigned columnType);
    // A numeric column; the proxy may be null (values shown as stored).
    TableColumnSpecification(std::string name, UnitProxy* unit);
    // An attachment column of one attribute type.
    TableColumnSpecification(std::string name, AttributeNotifierInterface* resolver,
                             unsigned attachmentKind);
    virtual ~TableColumnSpecification();

    // A new cell owned by the caller, named "UNSEENSTRING", id 0, unset;
    // null for a column type without a cell class.
    virtual Property* createCell() const;

    std::string getName() const { return name; }
    unsigned getColumnType() const { return columnType; }
    // Whether createCell builds cells for this column type.
    bool hasCellClass() const;
    // The keyword of the unit the column's numbers are shown in; empty
    // without a unit or while the unit choice holds no usable index.
    std::string getUnitName() const;

private:
    std::string name;
    unsigned columnType;
    UnitProxy* unit = nullptr;
    AttributeNotifierInterface* resolver = nullptr;
    unsigned attachmentKind = 0;
};

} // namespace qardata

#endif
