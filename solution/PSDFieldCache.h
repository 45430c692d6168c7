#ifndef QARCORE_SOLUTION_PSDFIELDCACHE_H
#define QARCORE_SOLUTION_PSDFIELDCACHE_H

#include <map>
#include <memory>
#include <string>
#include <utility>

class PSDField;

// Fields read from the solution directory, kept under their directory path
// and file name. The cache owns what it holds; a field found here belongs
// to it.
class PSDFieldCache {
public:
    PSDFieldCache();
    PSDFieldCache(const PSDFieldCache&) = delete;
    PSDFieldCache& operator=(const PSDFieldCache&) = delete;
    ~PSDFieldCache();

    PSDField* find(const std::string& name, const std::string& directory) const;
    // Takes the field over when nothing is stored under the pair yet; false
    // (the caller keeps the field) otherwise.
    bool insert(const std::string& name, const std::string& directory, PSDField* field);
    std::size_t size() const { return fields_.size(); }

private:
    // Directory and name apart, so that no two different pairs share a key.
    std::map<std::pair<std::string, std::string>, std::unique_ptr<PSDField>> fields_;
};

#endif
