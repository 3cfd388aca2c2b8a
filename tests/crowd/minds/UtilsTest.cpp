// Base-2 readings and small array and text routines.
#include "crowd/minds/Utils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using crowd::Utils;

namespace {

// Digits are weighted from the right, so "110" gives 4 + 2 = 6. In "1x1" the unknown character
// keeps its place but adds nothing: 4 + 0 + 1 = 5. An empty text is 0, while an absent one is -1.
TEST(Utils, BinaryValueReadsTheLastCharacterAsTheLeastSignificantDigit) {
  const struct {
    std::optional<std::string_view> text;
    int value;
  } cases[] = {{"101", 5}, {"110", 6}, {"", 0}, {"1", 1}, {"0001", 1}, {"1000", 8}, {"1x1", 5}, {std::nullopt, -1}};
  for (const auto& c : cases) EXPECT_EQ(Utils::binaryValue(c.text), c.value) << (c.text ? *c.text : "absent");
}

// Reads in the opposite direction to binaryValue: {1, 0, 1, 1} gives 1 + 4 + 8 = 13. In {2, 1, -1}
// just the element equal to 1 counts, at position 1, hence 2.
TEST(Utils, ConvertFromBinaryValueReadsPositionZeroAsTheLeastSignificantBit) {
  const struct {
    std::vector<int> genes;
    int value;
  } cases[] = {{{1, 0, 1, 1}, 13}, {{0, 0, 0, 1}, 8}, {{}, 0}, {{1, 1, 1, 1, 1, 1}, 63}, {{2, 1, -1}, 2}};
  for (const auto& c : cases) EXPECT_EQ(Utils::convertFromBinaryValue(c.genes), c.value);
  EXPECT_EQ(Utils::convertFromBinaryValue(std::nullopt), -1);
}

TEST(Utils, TextAndArrayRoutines) {
  EXPECT_EQ(Utils::reverse("abc"), "cba");
  EXPECT_EQ(Utils::reverse(""), "");

  EXPECT_EQ(Utils::replaceChar("abcd", 1, "X"), "aXcd");
  EXPECT_EQ(Utils::replaceChar("abcd", 0, "XYZ"), "XYZbcd") << "the whole replacement text goes in";
  EXPECT_EQ(Utils::replaceChar("abcd", 3, ""), "abc");
  // Position 4 is one past the end of "abcd"; out of range on either side yields an empty text,
  // not the unchanged input.
  EXPECT_EQ(Utils::replaceChar("abcd", 4, "X"), "");
  EXPECT_EQ(Utils::replaceChar("abcd", -1, "X"), "");

  const std::vector<int> a{1, 0, 1}, same{1, 0, 1}, other{1, 1, 1}, shorter{1, 0};
  EXPECT_TRUE(Utils::arrayCompare(a, same));
  EXPECT_FALSE(Utils::arrayCompare(a, other));
  EXPECT_FALSE(Utils::arrayCompare(a, shorter));
  EXPECT_TRUE(Utils::arrayCompare(std::vector<int>{}, std::vector<int>{}));
}

}  // namespace
