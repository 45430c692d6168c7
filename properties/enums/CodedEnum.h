#ifndef QARCORE_PROPERTIES_ENUMS_CODEDENUM_H
#define QARCORE_PROPERTIES_ENUMS_CODEDENUM_H

#include "properties/EnumValue.h"

#include <string>
#include <utility>
#include <vector>

namespace qardata {

// Every choice class of the model is described by data: the keywords of
// each of its lists, the items a variant disables, and the translation
// between the index a sheet stores and the code a model object keeps.

// An item that a variant list shows but does not let the user choose.
struct EnumDisabledItem {
    unsigned index;
    const char* messageKey;
};

// The keywords of one shared list, in index order, and what it disables.
struct EnumListSpec {
    const char* const* keywords;
    unsigned count;
    const EnumDisabledItem* disabled;
    unsigned disabledCount;
};

// One pair of the code translation. Code to index takes the first row with
// the code, index to code the first row with the index, so several codes
// may read as one index while the index writes one of them back.
struct EnumCodeRow {
    int code;
    unsigned index;
};

struct EnumCodeSpec {
    const EnumCodeRow* rows;
    unsigned rowCount;
    // The index of a code that no row names.
    unsigned defaultIndex;
    // The code that direct readers give for an index that no row names...
    int defaultCode;
    // ...and whether an applied edit may hand that code to the model. When
    // not, such an index is no usable edit and is not applied at all.
    bool writesDefault;
};

constexpr unsigned kEnumTypeCode = 6;

namespace enums {

unsigned codeToIndex(const EnumCodeSpec& table, int code);
// Whether a row names the code.
bool hasCode(const EnumCodeSpec& table, int code);
// False when no row names the index; code then holds the default code.
bool indexToCode(const EnumCodeSpec& table, unsigned index, int& code);

// The shared list of a table, built on its first use and kept (unchanged)
// until the process ends; every object of a class gets the same list.
std::vector<EnumValueItem>* sharedList(const EnumListSpec& table);
// The same for a list whose content is decided when it is first built: the
// slot names the list, the table says what to build it from if it is not
// built yet.
std::vector<EnumValueItem>* sharedList(const void* slot, const EnumListSpec& table);

// Whether the thermal product runs, asked of the product configuration
// once, when a choice first needs it, and kept for the rest of the run.
bool isThermalProduct();
// Whether the ventilation product runs, asked and kept the same way.
bool isVentilationProduct();

// The variant copy of a class whose variant is one member: copies it from
// another object of the class, and ignores any other object.
template <class Class, class Field>
void copyMember(Class& self, EnumValue* other, Field Class::*field) {
    if (auto* o = dynamic_cast<Class*>(other))
        self.*field = o->*field;
}

} // namespace enums

namespace testing {
// Drops every shared choice list and the remembered product, so the next
// use builds them again (from the product given here, when one is).
void resetEnumCaches();
void setThermalProduct(bool thermal);
void setVentilationProduct();
} // namespace testing

// The common form of a choice class with one model code per choice.
// Derived supplies kItems (its one list) and kCodes (its translation); a
// class with variants overrides getItems. Model is how the model keeps the
// choice: int, unsigned int or bool. The readers that only some classes
// offer are protected here and made public by those classes. Out is the
// type an edit is handed back in, where it differs from Model.
template <class Derived, class Model = int, class Out = Model>
class CodedEnum : public EnumValue {
public:
    Property* clone() const override { return new Derived(static_cast<const Derived&>(*this)); }

    std::vector<EnumValueItem>* getItems() const override {
        return enums::sharedList(Derived::kItems);
    }

    bool modelInitialiseValue(Model code) { return initialise(modelCodeToIndex(code)); }

    void modelSetValue(Model code) { setModifiedValue(modelCodeToIndex(code)); }

    // The user's edit as a model code. False, with the caller's code left
    // alone, when the value is not an edit or its index names no code.
    bool modelGetModifiedValue(Out* code) const {
        unsigned index = 0;
        if (code == nullptr || !getModifiedValue(index))
            return false;
        int translated = 0;
        if (!enums::indexToCode(Derived::kCodes, index, translated) && !Derived::kCodes.writesDefault)
            return false;
        *code = static_cast<Out>(translated);
        return true;
    }

protected:
    CodedEnum(std::string name, unsigned initialIndex, unsigned id)
        : EnumValue(std::move(name), initialIndex, id, kEnumTypeCode) {}

    unsigned getIndex() const { return value; }
    bool indexIs(unsigned index) const { return value == index; }
    bool modelCodeIs(int code) const { return static_cast<int>(modelGetValue()) == code; }

    Out modelGetValue() const { return static_cast<Out>(indexToModelCode(value)); }

    static unsigned modelCodeToIndex(Model code) {
        return enums::codeToIndex(Derived::kCodes, static_cast<int>(code));
    }

    // The host's tag of an item: a colon, the property name, an underscore
    // and the keyword; empty for an index past the list.
    void itemTag(std::string& text, unsigned index) const {
        const std::vector<EnumValueItem>* items = this->getItems();
        text.clear();
        if (index < items->size())
            text = ":" + getName() + "_" + (*items)[index].keyword;
    }

    static Model indexToModelCode(unsigned index) {
        int code = 0;
        enums::indexToCode(Derived::kCodes, index, code);
        return static_cast<Model>(code);
    }
};

// A choice whose shown list may leave out items of its full list (kItems)
// while the value stored stays an index of the full list, so that it and
// the model code always mean the same item. The user's side of the value
// (picks, reads, comparisons) is translated by keyword between the two
// lists; a stored item that the shown list leaves out has no shown position.
template <class Derived, class Model = int, class Out = Model>
class ShownListEnum : public CodedEnum<Derived, Model, Out> {
public:
    // A pick in the shown list: refused (false, nothing changed) when the
    // shown list has no such item or a limit refuses it.
    bool setValue(unsigned shownIndex) override {
        const std::vector<EnumValueItem>* items = this->getItems();
        unsigned stored = 0;
        if (shownIndex >= items->size() || this->limits.check(shownIndex) != 0 ||
            !fullIndexOf((*items)[shownIndex].keyword, stored))
            return false;
        this->value = stored;
        this->markEdited();
        return (*items)[shownIndex].enabled;
    }

    bool getValue(unsigned& shownIndex) const override {
        if (!this->hasValue() || !this->isValid())
            return false;
        return shownIndexOfStored(shownIndex);
    }

    bool isDisplayedValueEqual(const unsigned& shownIndex) const override {
        unsigned shown = 0;
        return shownIndexOfStored(shown) && shown == shownIndex;
    }

    // The text forms name the stored item itself, shown or not.
    void getDisplayString(std::string& text, unsigned&) const override { text = storedKeyword(); }
    void getValueString(std::string& text, unsigned&) const override { text = storedKeyword(); }
    void setFromValueString(const std::string& text, unsigned) override {
        unsigned stored = 0;
        if (fullIndexOf(text, stored))
            this->value = stored;
    }

protected:
    using CodedEnum<Derived, Model, Out>::CodedEnum;

private:
    static const std::vector<EnumValueItem>& fullList() { return *enums::sharedList(Derived::kItems); }

    static bool fullIndexOf(const std::string& keyword, unsigned& index) {
        const std::vector<EnumValueItem>& full = fullList();
        for (unsigned i = 0; i < full.size(); ++i) {
            if (full[i].keyword == keyword) {
                index = i;
                return true;
            }
        }
        return false;
    }

    bool shownIndexOfStored(unsigned& shownIndex) const {
        const std::vector<EnumValueItem>& full = fullList();
        unsigned shown = 0;
        if (this->value >= full.size() || !this->stringToValue(shown, full[this->value].keyword))
            return false;
        shownIndex = shown;
        return true;
    }

    std::string storedKeyword() const {
        const std::vector<EnumValueItem>& full = fullList();
        return this->value < full.size() ? full[this->value].keyword : "Invalid Index";
    }
};

// A choice that may carry its own copy of the shared list, so that its
// items can be disabled or explained for this object alone. Until either
// setter is first called the shared list is in use.
template <class Derived, class Model = int, class Out = Model>
class OwnListEnum : public CodedEnum<Derived, Model, Out> {
public:
    std::vector<EnumValueItem>* getItems() const override {
        return ownItems.empty() ? enums::sharedList(Derived::kItems) : &ownItems;
    }

    // Takes over the other object's own list (an empty one included).
    void copyVariant(EnumValue* other) override {
        auto* o = dynamic_cast<Derived*>(other);
        if (o != nullptr && o != this)
            ownItems = static_cast<const OwnListEnum&>(*o).ownItems;
    }

    void setItemsMessageKey(const std::string& key) {
        for (EnumValueItem& item : ownList())
            item.messageKey = key;
    }

protected:
    using CodedEnum<Derived, Model, Out>::CodedEnum;

    // Enables or disables every item from the first given one on.
    void setItemsEnabledFrom(unsigned first, bool enabled) {
        std::vector<EnumValueItem>& items = ownList();
        for (unsigned i = first; i < items.size(); ++i)
            items[i].setDisabled(!enabled);
    }

private:
    std::vector<EnumValueItem>& ownList() {
        if (ownItems.empty())
            ownItems = *getItems();
        return ownItems;
    }

    mutable std::vector<EnumValueItem> ownItems;
};

// Compile-time length of a keyword or row array, for the table literals.
template <class T, unsigned N>
constexpr unsigned enumCount(const T (&)[N]) {
    return N;
}

} // namespace qardata

#endif
