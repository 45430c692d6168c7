#include "properties/TableColumnSpecification.h"

#include "properties/AttachmentProperty.h"
#include "properties/NodeNameProperty.h"
#include "properties/StringNodeNameProperty.h"
#include "properties/StringProperty.h"
#include "properties/UnitEnum.h"
#include "properties/UnitProxy.h"

#include <utility>

namespace qardata {

namespace {
const char* const kCellName = "UNSEENSTRING";
} // namespace

TableColumnSpecification::TableColumnSpecification(std::string name_, unsigned columnType_)
    : name(std::move(name_)), columnType(columnType_) {}

TableColumnSpecification::TableColumnSpecification(std::string name_, UnitProxy* unit_)
    : name(std::move(name_)), columnType(DoubleColumn), unit(unit_) {}

TableColumnSpecification::TableColumnSpecification(std::string name_,
                                                   AttributeNotifierInterface* resolver_,
                                                   unsigned attachmentKind_)
    : name(std::move(name_)), columnType(AttachmentColumn), resolver(resolver_),
      attachmentKind(attachmentKind_) {}

TableColumnSpecification::~TableColumnSpecification() = default;

Property* TableColumnSpecification::createCell() const {
    switch (columnType) {
    case StringColumn:
        return new StringProperty(kCellName, StringColumn, 0);
    case BoolColumn:
        return new Value<bool>(kCellName, BoolColumn, 0, false);
    case IntColumn:
        return new NumericValue<int>(kCellName, IntColumn, 0, 0, nullptr);
    case DoubleColumn:
        return new NumericValue<double>(kCellName, DoubleColumn, 0, 0.0, unit);
    case AttachmentColumn:
        return new AttachmentProperty(kCellName, resolver, attachmentKind, 0);
    case NodeNameColumn:
        return new NodeNameProperty();
    case StringNodeNameColumn:
        return new StringNodeNameProperty();
    default:
        return nullptr;
    }
}

bool TableColumnSpecification::hasCellClass() const {
    switch (columnType) {
    case StringColumn:
    case BoolColumn:
    case IntColumn:
    case DoubleColumn:
    case AttachmentColumn:
    case NodeNameColumn:
    case StringNodeNameColumn:
        return true;
    default:
        return false;
    }
}

std::string TableColumnSpecification::getUnitName() const {
    if (unit == nullptr || unit->getUnit() == nullptr)
        return std::string();
    const UnitEnum* choice = unit->getUnit();
    unsigned index = 0;
    if (!choice->getValue(index))
        return std::string();
    const std::vector<EnumValueItem>* items = choice->getItems();
    if (items == nullptr || index >= items->size())
        return std::string();
    return (*items)[index].keyword;
}

} // namespace qardata
