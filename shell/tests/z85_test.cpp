/*
 * Checks the Z85 encoder on known and extreme inputs, then uses its alphabet to check the invoke
 * keys that Builder::withDefaults makes.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/builder.hpp"
#include "core/z85.hpp"

namespace zendrava {
namespace {

TEST(Z85, EncodesThePublishedVector) {
  const std::uint8_t hello[] = {0x86, 0x4F, 0xD2, 0x6F, 0xB5, 0x59, 0xF7, 0x5B};
  EXPECT_EQ(z85Encode(hello).value(), "HelloWorld");
}

TEST(Z85, EdgesOfTheAlphabet) {
  const std::uint8_t zeros[4] = {0, 0, 0, 0};
  const std::uint8_t ones[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(z85Encode(zeros).value(), "00000");
  // The digits are 82, 23, 54, 12 and 0, most significant first, so this also reaches the
  // alphabet's far end.
  EXPECT_EQ(z85Encode(ones).value(), "%nSc0");  // 2^32 - 1 in base 85
  EXPECT_EQ(z85Encode(std::span<const std::uint8_t>()).value(), "");
}

TEST(Z85, RefusesALengthThatIsNotAMultipleOfFour) {
  const std::uint8_t three[3] = {1, 2, 3};
  EXPECT_FALSE(z85Encode(three).ok());
}

TEST(InvokeKey, FreshTwentyZ85CharactersOnEveryStart) {
  std::set<std::string> keys;
  for (int i = 0; i < 20; ++i) {
    const Builder b = Builder::withDefaults();
    ASSERT_EQ(b.invokeKey.size(), 20u);
    for (char c : b.invokeKey) EXPECT_NE(kZ85Alphabet.find(c), std::string_view::npos) << c;
    keys.insert(b.invokeKey);
  }
  // The set drops duplicates, so two equal keys among the 20 would leave it smaller.
  EXPECT_EQ(keys.size(), 20u);
}

}  // namespace
}  // namespace zendrava
