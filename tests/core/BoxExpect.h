#ifndef QARCORE_TESTS_CORE_BOXEXPECT_H
#define QARCORE_TESTS_CORE_BOXEXPECT_H

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

// Checks all six bounds of a double or cell box, exactly. The bound type
// comes from the box, so literals of either type may be passed.
template <typename Box, typename B = std::decay_t<decltype(std::declval<const Box&>().xmin)>,
          typename T = std::common_type_t<B>>
void expectBounds(const Box& b, std::common_type_t<T> x0, std::common_type_t<T> x1, std::common_type_t<T> y0,
                  std::common_type_t<T> y1, std::common_type_t<T> z0, std::common_type_t<T> z1)
{
    EXPECT_EQ(b.xmin, x0);
    EXPECT_EQ(b.xmax, x1);
    EXPECT_EQ(b.ymin, y0);
    EXPECT_EQ(b.ymax, y1);
    EXPECT_EQ(b.zmin, z0);
    EXPECT_EQ(b.zmax, z1);
}

#endif
