// Free names for new grid constraints: the prefix, "_" and a letter code.
#include <set>
#include <string>

#include "model/attributes/PRJProperty.h"
#include "model/project/ProjectAttributeLists.h"
#include "model/project/Project.h"

namespace {
constexpr std::int32_t gridConstraintKind = 11;
}

std::string Project::letterCode(std::int32_t n) {
    if (n < 0) n = 0;
    std::string code;
    // Most significant letter first: the leading letter of a longer code
    // counts from 1 (there is no "aa"), as n / 26 does.
    code.insert(code.begin(), static_cast<char>('a' + n % 26));
    for (n /= 26; n > 0; n /= 26) code.insert(code.begin(), static_cast<char>('a' + n % 26));
    return code;
}

std::string Project::suggestGridConstraintName(const std::string& prefix) const {
    // The names once, so that every candidate is one look-up.
    std::set<std::string> taken;
    if (const ProjectAttributeLists::List* list = attributeLists_->list(gridConstraintKind))
        for (const auto& attribute : *list)
            if (attribute) taken.insert(attribute->getName());
    std::string result = "< no suggestion >";
    // At most one candidate per name can be taken, so one of the first
    // size + 1 candidates is free.
    for (std::int32_t n = 0; n <= static_cast<std::int32_t>(taken.size()); ++n) {
        std::string candidate = prefix + "_" + letterCode(n);
        if (taken.count(candidate) == 0) {
            result = std::move(candidate);
            break;
        }
    }
    return result;
}
