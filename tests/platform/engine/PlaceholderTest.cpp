/*
 * Registers one test that passes unconditionally and exercises no engine code.
 */
#include <gtest/gtest.h>
TEST(Engine, Placeholder) { SUCCEED(); }
