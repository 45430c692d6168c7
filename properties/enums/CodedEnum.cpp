#include "properties/enums/CodedEnum.h"

#include "config/ProductConfig.h"

#include <map>
#include <memory>

namespace qardata {
namespace {

// The shared lists, one per table. The map lives until the process ends, so
// every list is released at exit; pointers handed out stay valid until then
// because each list has a storage of its own.
std::map<const void*, std::unique_ptr<std::vector<EnumValueItem>>>& listCache() {
    static std::map<const void*, std::unique_ptr<std::vector<EnumValueItem>>> cache;
    return cache;
}

// 0 not asked yet, 1 yes, 2 no.
int thermalAnswer = 0;
int ventilationAnswer = 0;

bool answer(int& cached, int (ProductConfig::*question)()) {
    if (cached == 0)
        cached = (ProductConfig::instance().*question)() != 0 ? 1 : 2;
    return cached == 1;
}

} // namespace

namespace enums {

unsigned codeToIndex(const EnumCodeSpec& table, int code) {
    for (unsigned i = 0; i < table.rowCount; ++i)
        if (table.rows[i].code == code)
            return table.rows[i].index;
    return table.defaultIndex;
}

bool hasCode(const EnumCodeSpec& table, int code) {
    for (unsigned i = 0; i < table.rowCount; ++i)
        if (table.rows[i].code == code)
            return true;
    return false;
}

bool indexToCode(const EnumCodeSpec& table, unsigned index, int& code) {
    for (unsigned i = 0; i < table.rowCount; ++i) {
        if (table.rows[i].index == index) {
            code = table.rows[i].code;
            return true;
        }
    }
    code = table.defaultCode;
    return false;
}

std::vector<EnumValueItem>* sharedList(const EnumListSpec& table) { return sharedList(&table, table); }

std::vector<EnumValueItem>* sharedList(const void* key, const EnumListSpec& table) {
    std::unique_ptr<std::vector<EnumValueItem>>& slot = listCache()[key];
    if (!slot) {
        auto items = std::make_unique<std::vector<EnumValueItem>>(table.count);
        for (unsigned i = 0; i < table.count; ++i)
            (*items)[i].keyword = table.keywords[i];
        for (unsigned i = 0; i < table.disabledCount; ++i) {
            const EnumDisabledItem& d = table.disabled[i];
            if (d.index < table.count) {
                (*items)[d.index].setDisabled(true);
                (*items)[d.index].messageKey = d.messageKey;
            }
        }
        slot = std::move(items);
    }
    return slot.get();
}

bool isThermalProduct() { return answer(thermalAnswer, &ProductConfig::isProductCalvane); }

bool isVentilationProduct() { return answer(ventilationAnswer, &ProductConfig::isProductBrisane); }

} // namespace enums

namespace testing {

void resetEnumCaches() {
    listCache().clear();
    thermalAnswer = 0;
    ventilationAnswer = 0;
}

void setThermalProduct(bool thermal) {
    resetEnumCaches();
    thermalAnswer = thermal ? 1 : 2;
    ventilationAnswer = 2;
}

void setVentilationProduct() {
    resetEnumCaches();
    thermalAnswer = 2;
    ventilationAnswer = 1;
}

} // namespace testing
} // namespace qardata
