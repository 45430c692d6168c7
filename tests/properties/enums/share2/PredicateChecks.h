#ifndef QARCORE_TESTS_SHARE2_PREDICATECHECKS_H
#define QARCORE_TESTS_SHARE2_PREDICATECHECKS_H

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace enumtest {

// Predicate i names stored index i: for each index of the list exactly its
// own predicate holds, and for the index one past the list none does.
template <class E>
void expectOnePredicatePerIndex(const std::function<E()>& make, const std::vector<bool (E::*)() const>& predicates) {
    for (unsigned index = 0; index <= predicates.size(); ++index) {
        E e = make();
        e.setModifiedValue(index);
        for (unsigned which = 0; which < predicates.size(); ++which)
            EXPECT_EQ((e.*predicates[which])(), which == index) << "index " << index << ", predicate " << which;
    }
}

} // namespace enumtest

#endif
