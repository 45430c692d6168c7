/*
 * Keeps one field per pair of directory and name, with the directory first in the key although the
 * methods take the name first.
 */
#include "solution/PSDFieldCache.h"

#include "solution/PSDArray.h"

// Defined here because the header only declares PSDField, and destroying a unique_ptr needs the
// full type.
PSDFieldCache::PSDFieldCache() = default;
PSDFieldCache::~PSDFieldCache() = default;

PSDField* PSDFieldCache::find(const std::string& name, const std::string& directory) const {
    auto it = fields_.find({directory, name});
    return it == fields_.end() ? nullptr : it->second.get();
}

bool PSDFieldCache::insert(const std::string& name, const std::string& directory, PSDField* field) {
    if (!field) return false;
    auto key = std::make_pair(directory, name);
    // Tested before the unique_ptr is made, since a refused one would delete a field the caller
    // still keeps.
    if (fields_.count(key)) return false;
    fields_.emplace(std::move(key), std::unique_ptr<PSDField>(field));
    return true;
}
