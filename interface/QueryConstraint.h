#ifndef QARCORE_INTERFACE_QUERYCONSTRAINT_H
#define QARCORE_INTERFACE_QUERYCONSTRAINT_H

#include "interface/ComparisonOperator.h"
#include "interface/FindQuery.h"
#include "interface/GuiInterfaceTypes.h"
#include "properties/EnumValueItem.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace qardata {
class AttachmentProperty;
class EnumValue;
class Property;
template <typename T>
class NumericValue;
template <typename T>
class Value;
} // namespace qardata

namespace qarcoreinterface {

// One criterion of a find as the find manager sees it: it decides whether
// a node's property satisfies it, and names the id of that property.
class QueryConstraintInterface {
public:
    QueryConstraintInterface() = default;
    QueryConstraintInterface(const QueryConstraintInterface&) = delete;
    QueryConstraintInterface& operator=(const QueryConstraintInterface&) = delete;
    virtual ~QueryConstraintInterface();

    // A null property, or one of another kind than the criterion's, never
    // matches.
    virtual bool matchProperty(const qardata::Property* property) const = 0;
    virtual unsigned getAssociatedVariableId() const = 0;
};

// A criterion that carries the wanted value in a property it owns.
class QueryConstraint : public QueryConstraintInterface {
public:
    enum CriteriaType : unsigned { COMMON_CRITERIA = 0, GEOMETRY_CRITERIA = 1, ATTRIBUTE_CRITERIA = 2 };

    // Takes the property into its ownership.
    QueryConstraint(CriteriaType criteriaType, qardata::Property* property, unsigned objectType);
    ~QueryConstraint() override;

    bool matchProperty(const qardata::Property* property) const override = 0;
    // The property's id; 0 without property.
    unsigned getAssociatedVariableId() const override;

    qardata::Property* getProperty() const { return property.get(); }
    CriteriaType getCriteriaType() const { return criteriaType; }
    unsigned getObjectType() const { return objectType; }
    // Whether the criterion means anything in that search: attribute types
    // only in attribute finds, of the common criteria only the name there.
    bool isQueryConstraintApplicable(FindGeometryOrAttributes mode) const;

private:
    CriteriaType criteriaType;
    std::unique_ptr<qardata::Property> property;
    unsigned objectType;
};

// Whether a node holds a given attribute in its attachment of that kind.
class AttachmentQueryConstraint : public QueryConstraint {
public:
    AttachmentQueryConstraint(CriteriaType criteriaType, qardata::AttachmentProperty* property, unsigned objectType);
    ~AttachmentQueryConstraint() override;

    bool matchProperty(const qardata::Property* property) const override;
    // The names of the candidate attributes and the current index; whether
    // the property has a value.
    virtual bool getStringValues(unsigned& index, std::vector<std::string>& names) const;

    void setIsPositive(bool positive) { isPositive = positive; }
    bool getIsPositive() const { return isPositive; }
    void setValue(unsigned index);
    GuiAttributeInterfaceType getGuiAttributeInterfaceType() const;

private:
    qardata::AttachmentProperty* getAttachmentProperty() const;

    unsigned value = 0;
    bool isPositive = true;
};

class BoolQueryConstraint : public QueryConstraint {
public:
    BoolQueryConstraint(CriteriaType criteriaType, qardata::Value<bool>* property, unsigned objectType);
    ~BoolQueryConstraint() override;

    bool matchProperty(const qardata::Property* property) const override;
    void setValue(bool v);

private:
    qardata::Value<bool>* getBoolValue() const;
};

class DoubleQueryConstraint : public QueryConstraint {
public:
    DoubleQueryConstraint(CriteriaType criteriaType, qardata::NumericValue<double>* property, unsigned objectType);
    ~DoubleQueryConstraint() override;

    bool matchProperty(const qardata::Property* property) const override;
    void setComparisonOperatorType(ComparisonOperatorList::ComparisonOperatorType type) { operatorType = type; }
    ComparisonOperatorList::ComparisonOperatorType getComparisonOperatorType() const { return operatorType; }
    // In the property's current display unit.
    void setValue(double v);
    // Selects the display unit by its index; nothing without unit.
    void setUnitValue(unsigned index);
    bool hasUnit() const;
    qardata::Property* getUnitProperty() const;
    // 57 without unit.
    unsigned getUnitType() const;
    const std::vector<qardata::EnumValueItem>* getUnitEnumValueItems() const;

private:
    qardata::NumericValue<double>* getDoubleValue() const;
    bool match(double nodeValue) const;

    ComparisonOperatorList::ComparisonOperatorType operatorType = ComparisonOperatorList::EQUALS;
};

class EnumQueryConstraint : public QueryConstraint {
public:
    EnumQueryConstraint(CriteriaType criteriaType, qardata::EnumValue* property, unsigned objectType);
    ~EnumQueryConstraint() override;

    bool matchProperty(const qardata::Property* property) const override;
    void setIsPositive(bool positive) { isPositive = positive; }
    bool getIsPositive() const { return isPositive; }
    void setValue(unsigned index);
    unsigned getValue() const;
    bool isGeometryType() const;
    bool isAttributeType() const;
    const std::vector<qardata::EnumValueItem>* getEnumValueItems() const;

private:
    qardata::EnumValue* getEnumValue() const;

    bool isPositive = true;
};

class IntegerQueryConstraint : public QueryConstraint {
public:
    IntegerQueryConstraint(CriteriaType criteriaType, qardata::NumericValue<int>* property, unsigned objectType);
    ~IntegerQueryConstraint() override;

    bool matchProperty(const qardata::Property* property) const override;
    void setComparisonOperatorType(ComparisonOperatorList::ComparisonOperatorType type) { operatorType = type; }
    ComparisonOperatorList::ComparisonOperatorType getComparisonOperatorType() const { return operatorType; }
    void setValue(int v);

private:
    qardata::NumericValue<int>* getIntValue() const;
    bool match(int nodeValue) const;

    ComparisonOperatorList::ComparisonOperatorType operatorType = ComparisonOperatorList::EQUALS;
};

// Names compare whole or in part, with or without letter case. Letter case
// is folded byte by byte in the classic locale; bytes above 127 and NUL
// bytes compare as themselves.
class StringQueryConstraint : public QueryConstraint {
public:
    StringQueryConstraint(CriteriaType criteriaType, qardata::Value<std::string>* property, unsigned objectType);
    ~StringQueryConstraint() override;

    bool matchProperty(const qardata::Property* property) const override;
    void setCaseSensitive(bool sensitive) { caseSensitive = sensitive; }
    bool getCaseSensitive() const { return caseSensitive; }
    void setPartialMatch(bool partial) { partialMatch = partial; }
    bool getPartialMatch() const { return partialMatch; }
    void setValue(std::string v);

    // The text rule alone, for callers that hold the node's text already.
    bool match(const std::string& nodeText, const std::string& wanted) const;

private:
    qardata::Value<std::string>* getStringValue() const;

    bool caseSensitive = true;
    bool partialMatch = false;
};

// Any of its members; the group owns them. Its id is its first member's.
class GroupQueryConstraint : public QueryConstraintInterface {
public:
    explicit GroupQueryConstraint(const std::list<QueryConstraintInterface*>& members);
    ~GroupQueryConstraint() override;

    bool matchProperty(const qardata::Property* property) const override;
    unsigned getAssociatedVariableId() const override;
    const std::list<QueryConstraintInterface*>& getMembers() const { return members; }

private:
    std::list<QueryConstraintInterface*> members;
};

} // namespace qarcoreinterface

#endif
