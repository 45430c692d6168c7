/*
 * Decides whether one object answers a find request. The type, localized-grid and collapse filters
 * come first and reject early; the names are compared only for objects that pass them. The
 * comparison works on copies, so lowering the case never touches the object's own name.
 */
#include "model/project/SearchCriteria.h"

#include <cctype>
#include <cstring>
#include <string>

#include "model/entity/PRJEntity.h"
#include "model/objects/PRJTransfObj.h"

namespace {

constexpr int smartPartFilter = 20;

// Two separate inclusive ranges: 49 and 75 pass, 50 to 74 do not.
bool isSmartPartType(int type) { return (type >= 20 && type <= 49) || (type >= 75 && type <= 78); }
bool isRegionType(int type) { return type == 16 || type == 17; }

bool passesType(int type, int filter) {
    if (filter == 0) return true;
    // Must come before the plain equality test, which would let filter 20 match type 20 alone and
    // turn away type 31.
    if (filter == smartPartFilter) return isSmartPartType(type);
    if (isRegionType(filter)) return isRegionType(type);
    return type == filter;
}

// 0 and 1 select that state; every other value selects nothing.
bool passesState(int state, int filter) { return (filter != 0 && filter != 1) || state == filter; }

std::string lowered(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 127 may have.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

int matchesSearchCriteria(const PRJTransfObj* object, const char* pattern, int typeFilter, bool substring,
                          bool ignoreCase, const int& localizedGridFilter, const int& collapseFilter) {
    if (!object) return 0;
    if (!passesType(object->getObjectType(), typeFilter)) return 0;
    if (!passesState(object->getLocalizedGrid(), localizedGridFilter)) return 0;
    // Any nonzero target counts as collapsed, so it is reduced to 1 before the filter compares it.
    if (!passesState(object->getCollapsedTo() != 0 ? 1 : 0, collapseFilter)) return 0;
    if (!pattern) pattern = "";
    const std::size_t patternLength = std::strlen(pattern);
    if (patternLength > PRJEntity::maxNameLength) return 0;
    const char* name = object->getName();
    std::string wanted(pattern, patternLength);
    std::string have(name ? name : "");
    if (ignoreCase) {
        wanted = lowered(std::move(wanted));
        have = lowered(std::move(have));
    }
    // An empty pattern is found in every name, but in exact mode it equals only an empty or null
    // name.
    if (substring) return have.find(wanted) != std::string::npos ? 1 : 0;
    return have == wanted ? 1 : 0;
}
