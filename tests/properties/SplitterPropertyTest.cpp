/*
 * Checks a property that holds no value: it has a fixed type and id, cannot be cloned, and agrees
 * to the merges tried here.
 */
#include "properties/SplitterProperty.h"

#include "properties/Value.h"

#include <gtest/gtest.h>

using namespace qardata;

TEST(SplitterProperty, TitledOnlyWhenNamedAndAlwaysAgrees) {
    SplitterProperty plain;
    SplitterProperty titled("plateSpecification");
    EXPECT_EQ("UNUSED_STRING", plain.getName());
    EXPECT_FALSE(plain.isTitled());
    EXPECT_EQ("plateSpecification", titled.getName());
    EXPECT_TRUE(titled.isTitled());
    for (const SplitterProperty* s : {&plain, &titled}) {
        EXPECT_EQ(13u, s->getType());
        EXPECT_EQ(0u, s->getId());
        EXPECT_EQ(nullptr, s->clone());
    }
    // Another class and invalid at once: Value's merge would throw on such a mismatch, but this
    // one ignores its argument.
    Value<int> anything("x", 3, 0, 0);
    anything.setValid(false);
    EXPECT_TRUE(plain.merge(titled));
    EXPECT_TRUE(plain.merge(anything));
    EXPECT_TRUE(plain.isValid());
}
