/*
 * One test that passes without calling any game code.
 */
#include <gtest/gtest.h>
TEST(Smoke, Placeholder) { SUCCEED(); }
