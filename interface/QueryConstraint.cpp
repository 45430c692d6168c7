/*
 * Decides whether a node's property satisfies a criterion of a find. Apart from the group, a
 * criterion keeps its wanted value in a property it owns; the setters write into that property,
 * and matchProperty casts the node's property to the criterion's kind, reads its value and
 * compares the two. The criterion's own property is cast statically, since the typed constructors
 * fix its kind, while the node's is cast dynamically because any kind may arrive. A group passes
 * the node's property on to its members.
 */
#include "interface/QueryConstraint.h"

#include "properties/AttachmentProperty.h"
#include "properties/AttachmentPropertyGroup.h"
#include "properties/EnumValue.h"
#include "properties/NumericValue.h"
#include "properties/UnitEnum.h"
#include "properties/UnitProxy.h"
#include "properties/Value.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>

namespace qarcoreinterface {

namespace {

// The first three are compared with property ids; the last is what getUnitType returns when there
// is no unit.
constexpr unsigned kAttributeTypeId = 3;
constexpr unsigned kGeometryTypeId = 2;
constexpr unsigned kNameId = 128;
constexpr unsigned kNoUnitType = 57;

// Upper case of every byte value in the classic locale, taken once: the
// C runtime's toupper is defined only for unsigned-char values, and a name
// byte above 127 would reach it negative through a plain char.
const std::array<unsigned char, 256>& upperTable() {
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t{};
        // Index 'b', 98, becomes 98 - 97 + 65 = 66, which is 'B'; index 200 lies outside the range
        // and maps to itself.
        for (unsigned i = 0; i < 256; ++i)
            t[i] = (i >= 'a' && i <= 'z') ? static_cast<unsigned char>(i - 'a' + 'A') : static_cast<unsigned char>(i);
        return t;
    }();
    return table;
}

// Whether the n bytes at a and b agree once folded.
bool sameFolded(const char* a, const char* b, std::size_t n, const std::array<unsigned char, 256>& up) {
    // The casts keep the index between 0 and 255 where plain char is signed. With n = 0 the loop
    // does not run and the answer is true, so a one-byte name is settled by its first byte alone
    // in containsFolded.
    for (std::size_t i = 0; i < n; ++i)
        if (up[static_cast<unsigned char>(a[i])] != up[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

// Whether wanted occurs folded anywhere in text; wanted is not empty. Each
// start is tried from the first byte on, as a plain search would, with the
// table at hand rather than behind a call per byte: names are matched by
// the million.
bool containsFolded(const std::string& text, const std::string& wanted) {
    const auto& up = upperTable();
    const std::size_t n = text.size();
    const std::size_t m = wanted.size();
    if (m > n)
        return false;
    const char* t = text.data();
    const char* w = wanted.data();
    // An empty name has no first byte, and m - 1 below would wrap around to a huge length, so
    // match answers that case before calling here.
    const unsigned char first = up[static_cast<unsigned char>(w[0])];
    // With n = 5 and m = 3 the starts are 0, 1 and 2, so the comparison never reads past the end
    // of the text.
    for (std::size_t i = 0; i + m <= n; ++i)
        if (up[static_cast<unsigned char>(t[i])] == first && sameFolded(t + i + 1, w + 1, m - 1, up))
            return true;
    return false;
}

// The comparison operators are shared by every criterion of a kind and
// live for the rest of the program.
const ComparisonOperatorList& integerOperators() {
    // The list is reached through a pointer that is never deleted, so no destructor runs at exit
    // and late users still find it.
    static const ComparisonOperatorList* list = new ComparisonOperatorList;
    return *list;
}

const ComparisonOperatorList& doubleOperators() {
    static const ComparisonOperatorList* list = new ComparisonOperatorList;
    return *list;
}

} // namespace

QueryConstraintInterface::~QueryConstraintInterface() = default;

QueryConstraint::QueryConstraint(CriteriaType type, qardata::Property* p, unsigned object)
    : criteriaType(type), property(p), objectType(object) {}

QueryConstraint::~QueryConstraint() = default;

unsigned QueryConstraint::getAssociatedVariableId() const { return property ? property->getId() : 0; }

bool QueryConstraint::isQueryConstraintApplicable(FindGeometryOrAttributes mode) const {
    const unsigned id = getAssociatedVariableId();
    // A geometry find looks at the id alone: a criterion of any type passes unless its id is 3,
    // and one without a property passes with id 0.
    if (mode == FIND_GEOMETRY)
        return id != kAttributeTypeId;
    switch (criteriaType) {
    case GEOMETRY_CRITERIA:
        return false;
    case ATTRIBUTE_CRITERIA:
        return true;
    default:
        // Common criteria end up here, and only id 128 passes; without a property the id is 0 and
        // the answer is false.
        return id == kNameId;
    }
}

// --- attachment ---

AttachmentQueryConstraint::AttachmentQueryConstraint(CriteriaType type, qardata::AttachmentProperty* p,
                                                     unsigned object)
    : QueryConstraint(type, p, object) {
    // Puts the property on index 0, the index the value member also starts from.
    if (p)
        p->setValue(0);
}

AttachmentQueryConstraint::~AttachmentQueryConstraint() = default;

qardata::AttachmentProperty* AttachmentQueryConstraint::getAttachmentProperty() const {
    return static_cast<qardata::AttachmentProperty*>(getProperty());
}

void AttachmentQueryConstraint::setValue(unsigned index) {
    value = index;
    if (auto* p = getAttachmentProperty())
        p->setValue(index);
}

bool AttachmentQueryConstraint::getStringValues(unsigned& index, std::vector<std::string>& names) const {
    auto* p = getAttachmentProperty();
    // Without a property the call is skipped and both outputs stay as the caller passed them.
    return p && p->getChoices(index, names);
}

GuiAttributeInterfaceType AttachmentQueryConstraint::getGuiAttributeInterfaceType() const {
    const auto* p = getAttachmentProperty();
    return p ? oldAttributeTypeToNew(p->getAttachmentKind()) : static_cast<GuiAttributeInterfaceType>(kNoInterfaceType);
}

bool AttachmentQueryConstraint::matchProperty(const qardata::Property* node) const {
    const auto* own = getAttachmentProperty();
    // These tests come before the sense is applied, so a node whose attachment is unset, invalid
    // or disabled fails a negative criterion as well.
    if (!node || !own || !node->hasValue() || !node->isValid() || !node->isEnabled())
        return false;
    PRJProperty* wanted = own->getAttachment();
    bool holds;
    // A group is asked whether the wanted attachment is among its own; a single property must hold
    // that very object, as pointers are compared and not names.
    if (const auto* group = dynamic_cast<const qardata::AttachmentPropertyGroup*>(node))
        holds = group->containsAttachment(wanted);
    else if (const auto* single = dynamic_cast<const qardata::AttachmentProperty*>(node))
        holds = single->getAttachment() == wanted;
    else
        return false;
    // A property of another kind has already returned false, so the negation cannot turn it into a
    // match.
    return isPositive ? holds : !holds;
}

// --- bool ---

BoolQueryConstraint::BoolQueryConstraint(CriteriaType type, qardata::Value<bool>* p, unsigned object)
    : QueryConstraint(type, p, object) {}

BoolQueryConstraint::~BoolQueryConstraint() = default;

qardata::Value<bool>* BoolQueryConstraint::getBoolValue() const {
    return static_cast<qardata::Value<bool>*>(getProperty());
}

void BoolQueryConstraint::setValue(bool v) {
    if (auto* p = getBoolValue())
        p->setValue(v);
}

bool BoolQueryConstraint::matchProperty(const qardata::Property* node) const {
    const auto* typed = dynamic_cast<const qardata::Value<bool>*>(node);
    const auto* own = getBoolValue();
    bool v = false;
    // The order matters: v is compared only after getEnabledValue has succeeded, so its initial
    // false is never taken for a node's value.
    return typed && own && typed->getEnabledValue(v) && v == own->getStoredValue();
}

// --- double ---

DoubleQueryConstraint::DoubleQueryConstraint(CriteriaType type, qardata::NumericValue<double>* p, unsigned object)
    : QueryConstraint(type, p, object) {}

DoubleQueryConstraint::~DoubleQueryConstraint() = default;

qardata::NumericValue<double>* DoubleQueryConstraint::getDoubleValue() const {
    return static_cast<qardata::NumericValue<double>*>(getProperty());
}

void DoubleQueryConstraint::setValue(double v) {
    if (auto* p = getDoubleValue())
        p->setValue(v);
}

qardata::Property* DoubleQueryConstraint::getUnitProperty() const {
    const auto* p = getDoubleValue();
    // Either step may come up empty, and the unit methods below all rest on the null returned
    // here.
    const qardata::UnitProxy* proxy = p ? p->getUnitProxy() : nullptr;
    return proxy ? proxy->getUnit() : nullptr;
}

bool DoubleQueryConstraint::hasUnit() const { return getUnitProperty() != nullptr; }

void DoubleQueryConstraint::setUnitValue(unsigned index) {
    // The cast is unchecked, here and in the two getters below, so the unit must be a UnitEnum.
    if (auto* unit = static_cast<qardata::UnitEnum*>(getUnitProperty()))
        unit->setValue(index);
}

unsigned DoubleQueryConstraint::getUnitType() const {
    const auto* unit = static_cast<qardata::UnitEnum*>(getUnitProperty());
    return unit ? unit->getUnitType() : kNoUnitType;
}

const std::vector<qardata::EnumValueItem>* DoubleQueryConstraint::getUnitEnumValueItems() const {
    const auto* unit = static_cast<qardata::UnitEnum*>(getUnitProperty());
    return unit ? unit->getItems() : nullptr;
}

bool DoubleQueryConstraint::match(double nodeValue) const {
    // The own property is read unchecked below, so a caller must first make sure there is one, as
    // matchProperty does. The node's value goes in first and the wanted one second; swapping them
    // would reverse an ordering comparison. An operator type without an operator matches nothing.
    const ComparisonOperator* op = doubleOperators().getComparisonOperator(operatorType);
    return op && op->compare(nodeValue, getDoubleValue()->getStoredValue());
}

bool DoubleQueryConstraint::matchProperty(const qardata::Property* node) const {
    // The cast asks only for a Value<double>, so the node's property need not be a NumericValue as
    // the criterion's own is.
    const auto* typed = dynamic_cast<const qardata::Value<double>*>(node);
    double v = 0.0;
    return typed && getDoubleValue() && typed->getEnabledValue(v) && match(v);
}

// --- enumerated ---

EnumQueryConstraint::EnumQueryConstraint(CriteriaType type, qardata::EnumValue* p, unsigned object)
    : QueryConstraint(type, p, object) {
    // Starts on index 0, which is also what getValue reports without a property.
    if (p)
        p->setValue(0);
}

EnumQueryConstraint::~EnumQueryConstraint() = default;

qardata::EnumValue* EnumQueryConstraint::getEnumValue() const {
    return static_cast<qardata::EnumValue*>(getProperty());
}

void EnumQueryConstraint::setValue(unsigned index) {
    if (auto* p = getEnumValue())
        p->setValue(index);
}

unsigned EnumQueryConstraint::getValue() const {
    const auto* p = getEnumValue();
    return p ? p->getStoredValue() : 0;
}

// Without a property the id is 0, so this test and the next both fail.
bool EnumQueryConstraint::isGeometryType() const { return getAssociatedVariableId() == kGeometryTypeId; }

bool EnumQueryConstraint::isAttributeType() const { return getAssociatedVariableId() == kAttributeTypeId; }

const std::vector<qardata::EnumValueItem>* EnumQueryConstraint::getEnumValueItems() const {
    const auto* p = getEnumValue();
    return p ? p->getItems() : nullptr;
}

bool EnumQueryConstraint::matchProperty(const qardata::Property* node) const {
    const auto* typed = dynamic_cast<const qardata::EnumValue*>(node);
    const auto* own = getEnumValue();
    unsigned index = 0;
    if (!typed || !own || !typed->getEnabledValue(index))
        return false;
    const unsigned wanted = own->getStoredValue();
    // The sense applies to each value separately and one passing value is enough. With wanted 4
    // and a negative sense, a node with index 4 and alternatives 4 and 6 matches because of the 6.
    auto passes = [&](unsigned v) { return isPositive ? v == wanted : v != wanted; };
    if (passes(index))
        return true;
    const std::vector<unsigned>& more = typed->getAlternativeValues();
    // Reached only when the main index did not pass; an empty list gives false.
    return std::any_of(more.begin(), more.end(), passes);
}

// --- integer ---

IntegerQueryConstraint::IntegerQueryConstraint(CriteriaType type, qardata::NumericValue<int>* p, unsigned object)
    : QueryConstraint(type, p, object) {}

IntegerQueryConstraint::~IntegerQueryConstraint() = default;

qardata::NumericValue<int>* IntegerQueryConstraint::getIntValue() const {
    return static_cast<qardata::NumericValue<int>*>(getProperty());
}

void IntegerQueryConstraint::setValue(int v) {
    if (auto* p = getIntValue())
        p->setValue(v);
}

bool IntegerQueryConstraint::match(int nodeValue) const {
    // Follows the same rules as the double criterion's match, including the precondition that the
    // own property exists.
    const ComparisonOperator* op = integerOperators().getComparisonOperator(operatorType);
    return op && op->compare(nodeValue, getIntValue()->getStoredValue());
}

bool IntegerQueryConstraint::matchProperty(const qardata::Property* node) const {
    // A double property fails this cast, so an integer criterion never matches one, whatever its
    // value.
    const auto* typed = dynamic_cast<const qardata::Value<int>*>(node);
    int v = 0;
    return typed && getIntValue() && typed->getEnabledValue(v) && match(v);
}

// --- string ---

StringQueryConstraint::StringQueryConstraint(CriteriaType type, qardata::Value<std::string>* p, unsigned object)
    : QueryConstraint(type, p, object) {}

StringQueryConstraint::~StringQueryConstraint() = default;

qardata::Value<std::string>* StringQueryConstraint::getStringValue() const {
    return static_cast<qardata::Value<std::string>*>(getProperty());
}

void StringQueryConstraint::setValue(std::string v) {
    // The text was taken by value, so it can be moved on; without a property it is dropped.
    if (auto* p = getStringValue())
        p->setValue(std::move(v));
}

bool StringQueryConstraint::match(const std::string& text, const std::string& wanted) const {
    // The last line reads text.size() bytes from both strings, so a shorter wanted name would be
    // read past its end without this test.
    if (!caseSensitive && !partialMatch && text.size() != wanted.size())
        return false;
    if (partialMatch) {
        // An empty name counts as part of every text, and containsFolded cannot take one.
        if (wanted.empty())
            return true;
        if (caseSensitive)
            return text.find(wanted) != std::string::npos;
        return containsFolded(text, wanted);
    }
    if (caseSensitive)
        return text == wanted;
    // Without case, "Beam" and "BEAM" agree here, while "Beam-12" against "beam" has already
    // failed on the lengths 7 and 4 and would match only in part.
    return sameFolded(text.data(), wanted.data(), text.size(), upperTable());
}

bool StringQueryConstraint::matchProperty(const qardata::Property* node) const {
    const auto* typed = dynamic_cast<const qardata::Value<std::string>*>(node);
    const auto* own = getStringValue();
    // Both sides must hold a valid value, the wanted name included. isEnabled is not consulted, so
    // the enabled state of the node's property plays no part.
    if (!typed || !own || !typed->hasValue() || !typed->isValid() || !own->hasValue() || !own->isValid())
        return false;
    return match(typed->getStoredValue(), own->getStoredValue());
}

// --- group ---

GroupQueryConstraint::GroupQueryConstraint(const std::list<QueryConstraintInterface*>& m) : members(m) {}

GroupQueryConstraint::~GroupQueryConstraint() {
    // The list holds plain pointers, so each member must come from new and be listed only once, or
    // it would be deleted twice. Null entries do no harm.
    for (QueryConstraintInterface* member : members)
        delete member;
}

bool GroupQueryConstraint::matchProperty(const qardata::Property* node) const {
    // The first member that matches ends the search; null members are skipped, and an empty group
    // matches nothing.
    for (const QueryConstraintInterface* member : members)
        if (member && member->matchProperty(node))
            return true;
    return false;
}

unsigned GroupQueryConstraint::getAssociatedVariableId() const {
    // Only the first member is asked: with ids 7 and 9 the group reports 7. An empty group or a
    // null first member gives 0, even if later members have an id.
    return members.empty() || !members.front() ? 0 : members.front()->getAssociatedVariableId();
}

} // namespace qarcoreinterface
