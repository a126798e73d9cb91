#include <gtest/gtest.h>

#include <string>

#include "game/FieldValue.h"

using namespace zorvik;

namespace {

struct Case {
  std::string text;
  int32_t min, max, expected;
};

}  // namespace

TEST(ReadFieldValue, ReadsTextsAsTheGameDoes) {
  const Case cases[] = {
      {"10", 6, 16, 10},
      {"   12", 6, 16, 12},  // leading blanks
      {"+7", 6, 16, 7},
      {"-7", 6, 16, 6},   // below the range: clamped
      {"99", 6, 16, 16},  // above the range: clamped
      {"0016", 6, 16, 16},
      {"$A", 6, 16, 10},  // hexadecimal, both prefixes, both cases
      {"0xc", 6, 16, 12},
      {"0XF", 1, 20, 15},
      {"-$3", 1, 20, 1},
      {"$", 6, 16, 6},
      {"0x", 6, 16, 6},
      {"x10", 6, 16, 6},
      {"2147483647", 1, 20, 20},  // the 32-bit limits and one past them
      {"2147483648", 1, 20, 1},
      {"-2147483648", 1, 20, 1},
      {"-2147483649", 1, 20, 1},
      {"$7FFFFFFF", 1, 20, 20},
      {"$80000000", 1, 20, 1},
      {"99999999999999999999999", 1, 20, 1},
      {"12.5", 1, 20, 1},  // fractions, letters, trailing characters
      {"12,5", 1, 20, 1},
      {"abc", 6, 16, 6},
      {"12a", 6, 16, 6},
      {"12 ", 6, 16, 6},  // trailing blanks
      {" ", 6, 16, 6},
      {"", 6, 16, 6},
      {"+", 6, 16, 6},
      {"-", 1, 20, 1},
      {"+-5", 1, 20, 1},
      {"\t8", 1, 20, 1},  // only blanks may lead
      {std::string("8\0", 2), 1, 20, 1},
      {"\xd9\xa8", 1, 20, 1},  // a digit of another script
      {std::string(100000, '0') + "9", 1, 20, 9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadFieldValue(c.text, c.min, c.max), c.expected) << "text '" << c.text << "'";
  }
}

TEST(ParseWholeNumber, TellsNumbersFromOtherText) {
  EXPECT_EQ(ParseWholeNumber(" -0x10"), -16);
  EXPECT_EQ(ParseWholeNumber("-2147483648"), INT32_MIN);
  EXPECT_EQ(ParseWholeNumber("abc"), std::nullopt);
  EXPECT_EQ(ParseWholeNumber("2147483648"), std::nullopt);
}

TEST(StepFieldValue, StepsFromTheNumberAndClamps) {
  EXPECT_EQ(StepFieldValue("10", 1, 6, 16), 11);
  EXPECT_EQ(StepFieldValue("16", 1, 6, 16), 16);
  EXPECT_EQ(StepFieldValue("6", -1, 6, 16), 6);
  EXPECT_EQ(StepFieldValue("abc", 1, 6, 16), 7);  // from the minimum
  EXPECT_EQ(StepFieldValue("abc", -1, 6, 16), 6);
  EXPECT_EQ(StepFieldValue("40", -1, 6, 16), 16);  // from beyond the range
  EXPECT_EQ(StepFieldValue("-5", 1, 6, 16), 6);
  EXPECT_EQ(StepFieldValue("$A", 1, 6, 16), 11);
  EXPECT_EQ(StepFieldValue("2147483647", 1, 1, 20), 20);
  EXPECT_EQ(StepFieldValue("-2147483648", -1, 1, 20), 1);
}

TEST(BoundOnLeaving, ClampsOnlyWholeNumbersOutsideTheRange) {
  EXPECT_EQ(BoundOnLeaving("99", 6, 16), 16);
  EXPECT_EQ(BoundOnLeaving("-3", 6, 16), 6);
  EXPECT_EQ(BoundOnLeaving("$FF", 1, 20), 20);
  EXPECT_EQ(BoundOnLeaving("10", 6, 16), std::nullopt);    // within the range: stays
  EXPECT_EQ(BoundOnLeaving("12.5", 6, 16), std::nullopt);  // not a whole number: stays
  EXPECT_EQ(BoundOnLeaving("", 6, 16), std::nullopt);
  EXPECT_EQ(BoundOnLeaving("2147483648", 1, 20), std::nullopt);  // beyond 32 bits: no number
}
