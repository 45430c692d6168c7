#include "properties/enums/CodedEnum.h"

#include "config/ProductConfig.h"

#include <map>
#include <memory>

namespace qardata {
namespace {

// The shared lists, one per spec. The map lives until the process ends, so
// every list is released at exit; pointers handed out stay valid until then
// because each list has a storage of its own.
std::map<const void*, std::unique_ptr<std::vector<EnumValueItem>>>& listCache() {
    static std::map<const void*, std::unique_ptr<std::vector<EnumValueItem>>> cache;
    return cache;
}

// 0 not asked yet, 1 thermal product, 2 another product.
int productAnswer = 0;

} // namespace

namespace enums {

unsigned codeToIndex(const EnumCodeSpec& spec, int code) {
    for (unsigned i = 0; i < spec.rowCount; ++i)
        if (spec.rows[i].code == code)
            return spec.rows[i].index;
    return spec.defaultIndex;
}

bool hasCode(const EnumCodeSpec& spec, int code) {
    for (unsigned i = 0; i < spec.rowCount; ++i)
        if (spec.rows[i].code == code)
            return true;
    return false;
}

bool indexToCode(const EnumCodeSpec& spec, unsigned index, int& code) {
    for (unsigned i = 0; i < spec.rowCount; ++i) {
        if (spec.rows[i].index == index) {
            code = spec.rows[i].code;
            return true;
        }
    }
    code = spec.defaultCode;
    return false;
}

std::vector<EnumValueItem>* sharedList(const EnumListSpec& spec) { return sharedList(&spec, spec); }

std::vector<EnumValueItem>* sharedList(const void* key, const EnumListSpec& spec) {
    std::unique_ptr<std::vector<EnumValueItem>>& slot = listCache()[key];
    if (!slot) {
        auto items = std::make_unique<std::vector<EnumValueItem>>(spec.count);
        for (unsigned i = 0; i < spec.count; ++i)
            (*items)[i].keyword = spec.keywords[i];
        for (unsigned i = 0; i < spec.disabledCount; ++i) {
            const EnumDisabledItem& d = spec.disabled[i];
            if (d.index < spec.count) {
                (*items)[d.index].setDisabled(true);
                (*items)[d.index].messageKey = d.messageKey;
            }
        }
        slot = std::move(items);
    }
    return slot.get();
}

bool isThermalProduct() {
    if (productAnswer == 0)
        productAnswer = ProductConfig::instance().isProductCalvane() != 0 ? 1 : 2;
    return productAnswer == 1;
}

} // namespace enums

namespace testing {

void resetEnumCaches() {
    listCache().clear();
    productAnswer = 0;
}

void setThermalProduct(bool thermal) {
    resetEnumCaches();
    productAnswer = thermal ? 1 : 2;
}

} // namespace testing
} // namespace qardata
