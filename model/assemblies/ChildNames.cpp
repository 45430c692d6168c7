/*
 * Answers which numbers a set of siblings uses for a base name. Both add and remove take a name
 * apart with split, then keep two maps per base in step: how many siblings use each number, and
 * the unbroken runs of positive numbers in use. The first free number is read off the first run,
 * without a walk over the numbers.
 */
#include "model/assemblies/ChildNames.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "model/entity/PRJEntity.h"

// Only the last colon counts: "A:B:7" is base "A:B" with 7, "A:" is base "A" with 0, and "A:x"
// stays whole with -1. Leading zeros are lost, so "A:03" equals "A:3". Null reads as the empty
// name.
void ChildNames::split(const char* name, std::string& base, long& number) {
    std::string copy(name ? name : "");
    if (copy.size() > PRJEntity::maxNameLength) copy.resize(PRJEntity::maxNameLength);
    const std::size_t colon = copy.rfind(':');
    if (colon != std::string::npos &&
        std::all_of(copy.begin() + static_cast<std::ptrdiff_t>(colon) + 1, copy.end(),
                    [](char c) { return c >= '0' && c <= '9'; })) {
        base = copy.substr(0, colon);
        // On overflow strtoul returns its largest value, which the minimum then brings down to
        // 10^9.
        const std::string digits = copy.substr(colon + 1);
        // At most 31 digits fit a name; keep the value in range.
        number = digits.empty() ? 0 : static_cast<long>(std::min(std::strtoul(digits.c_str(), nullptr, 10), 1000000000UL));
        return;
    }
    base = copy;
    number = -1;
}

void ChildNames::add(const char* name) {
    std::string base;
    long number = 0;
    split(name, base, number);
    Base& entry = bases_[base];
    // Only the first sibling with a number changes the runs; 0 and -1 are counted but never enter
    // them.
    if (entry.counts[number]++ == 0 && number > 0) addToRuns(entry.runs, number);
}

void ChildNames::remove(const char* name) {
    std::string base;
    long number = 0;
    split(name, base, number);
    const auto found = bases_.find(base);
    if (found == bases_.end()) return;
    const auto count = found->second.counts.find(number);
    if (count == found->second.counts.end()) return;
    // Other siblings still use the number, so it stays in its run.
    if (--count->second > 0) return;
    found->second.counts.erase(count);
    if (number > 0) removeFromRuns(found->second.runs, number);
    if (found->second.counts.empty()) bases_.erase(found);
}

bool ChildNames::uses(const std::string& base, long number) const {
    const auto found = bases_.find(base);
    return found != bases_.end() && found->second.counts.count(number) != 0;
}

// Neighbouring runs are always joined, so the number after a run is free: runs 1-3 and 5-5 give 4,
// a first run 2-4 gives 1.
long ChildNames::firstFreeNumber(const std::string& base) const {
    const auto found = bases_.find(base);
    if (found == bases_.end() || found->second.runs.empty()) return 1;
    const auto& first = *found->second.runs.begin();
    return first.first == 1 ? first.second + 1 : 1;
}

// The number must not be in a run yet. Adding 3 to 1-2 and 4-5 removes both and stores 1-5.
void ChildNames::addToRuns(std::map<long, long>& runs, long number) {
    long first = number, last = number;
    auto after = runs.find(number + 1);
    if (after != runs.end()) {
        last = after->second;
        runs.erase(after);
    }
    auto before = runs.lower_bound(number);
    if (before != runs.begin()) {
        --before;
        if (before->second == number - 1) {
            first = before->first;
            runs.erase(before);
        }
    }
    runs[first] = last;
}

// Removing 3 from 1-5 leaves 1-2 and 4-5; at either end of a run only one piece remains.
void ChildNames::removeFromRuns(std::map<long, long>& runs, long number) {
    auto run = runs.upper_bound(number);
    if (run == runs.begin()) return;
    --run;
    const long first = run->first, last = run->second;
    if (number > last) return;
    runs.erase(run);
    if (first < number) runs[first] = number - 1;
    if (number < last) runs[number + 1] = last;
}
