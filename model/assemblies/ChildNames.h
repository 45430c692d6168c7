#ifndef QARCORE_MODEL_ASSEMBLIES_CHILDNAMES_H
#define QARCORE_MODEL_ASSEMBLIES_CHILDNAMES_H

#include <map>
#include <string>
#include <unordered_map>

// The names of a set of siblings as a base and a number ("Block:3" is base
// "Block" with number 3; a name without a numeric suffix has number -1), so
// that the tests of unique child names (does a sibling use this base with
// this number, which is the first positive number no sibling with the base
// uses) cost O(log n) each instead of a pass over the siblings.
class ChildNames {
public:
    // A name "base:digits" splits into its base and number (at most 10^9);
    // any other name is all base with number -1. The name is read up to the
    // entity name limit.
    static void split(const char* name, std::string& base, long& number);

    void add(const char* name);
    // Forgets one sibling of the name; a name not held changes nothing.
    void remove(const char* name);
    void clear() { bases_.clear(); }

    bool uses(const std::string& base, long number) const;
    // 1 when no sibling of the base uses 1, else one past the run of
    // numbers in use that starts at 1.
    long firstFreeNumber(const std::string& base) const;

private:
    struct Base {
        std::map<long, long> counts;  // number -> siblings using it
        std::map<long, long> runs;    // positive numbers in use: first -> last
    };
    static void addToRuns(std::map<long, long>& runs, long number);
    static void removeFromRuns(std::map<long, long>& runs, long number);

    std::unordered_map<std::string, Base> bases_;
};

#endif
