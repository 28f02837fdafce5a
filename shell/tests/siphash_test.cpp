// SipHash checks. The 2-4 vectors are the reference implementation's (key 00..0f, message
// 00..n-1); they pin the construction shared with 1-3. The 1-3 64-bit values were computed
// with CPython 3.11's siphash13 (PYTHONHASHSEED=0, i.e. both keys zero: hash(b"...")); the
// 128-bit finalisation is the 2-4-128 reference vector's.
#include <gtest/gtest.h>

#include <string>

#include "core/siphash.hpp"
#include "core/siphash_rounds.hpp"

namespace zendrava {
namespace {

constexpr std::uint64_t kK0 = 0x0706050403020100ULL;
constexpr std::uint64_t kK1 = 0x0F0E0D0C0B0A0908ULL;

std::string counting(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(i));
  return s;
}

TEST(SipHash, ReferenceVectors24) {
  EXPECT_EQ((sipHash64<2, 4>(kK0, kK1, counting(0))), 0x726fdb47dd0e0e31ULL);
  EXPECT_EQ((sipHash64<2, 4>(kK0, kK1, counting(15))), 0xa129ca6149be45e5ULL);
  // 128-bit output for the empty message: a3 81 7f 04 ba 25 a8 e6 6d f6 72 14 c7 55 02 93.
  const Hash128 h = sipHash128<2, 4>(kK0, kK1, counting(0));
  EXPECT_EQ(h.first, 0xe6a825ba047f81a3ULL);
  EXPECT_EQ(h.second, 0x930255c71472f66dULL);
}

TEST(SipHash, OneThreeAgainstAnIndependentImplementation) {
  struct Case {
    const char* text;
    std::uint64_t expected;
  };
  for (const Case& c : {Case{"a", 0x407448d2b89b1813ULL}, Case{"abcdefgh", 0x3f7b849c0b8e35eaULL},
                        Case{"abcdefghijklmno", 0x1fd27a29b0e9dc7aULL}, Case{"zendrava", 0x8c6fb7505d07aa22ULL}})
    EXPECT_EQ((sipHash64<1, 3>(0, 0, c.text)), c.expected) << c.text;
}

TEST(SipHash, OneThree128IsTheWideFormOfOneThree) {
  const Hash128 h = siphash13_128(0, 42, "/index.html");
  EXPECT_EQ(h, (sipHash128<1, 3>(0, 42, "/index.html")));
  EXPECT_NE(h.first, h.second);
  EXPECT_NE(h, siphash13_128(0, 43, "/index.html"));  // the table key matters
  EXPECT_NE(siphash13_128(0, 42, std::string_view("a\0b", 3)), siphash13_128(0, 42, "a"));  // bytes after a NUL count
}

}  // namespace
}  // namespace zendrava
