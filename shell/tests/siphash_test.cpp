// SipHash checks. The 2-4 vectors are the reference implementation's (key 00..0f, message
// 00..n-1); they pin the construction shared with 1-3. The 1-3 64-bit values were computed
// with CPython 3.11's siphash13 (PYTHONHASHSEED=0, i.e. both keys zero: hash(b"...")); the
// 128-bit finalisation is the 2-4-128 reference vector's.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/perfect_hash.hpp"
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

// The 128-bit output as the reference vectors write it: both halves, little-endian bytes.
std::string tagHex(const Hash128& h) {
  std::string out;
  char byte[3];
  for (std::uint64_t half : {h.first, h.second})
    for (int i = 0; i < 8; ++i) {
      std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned>((half >> (8 * i)) & 0xFF));
      out += byte;
    }
  return out;
}

TEST(SipHash, ReferenceVectors24) {
  EXPECT_EQ((sipHash64<2, 4>(kK0, kK1, counting(0))), 0x726fdb47dd0e0e31ULL);
  EXPECT_EQ((sipHash64<2, 4>(kK0, kK1, counting(15))), 0xa129ca6149be45e5ULL);
  // 128-bit tags for messages 00..n-1: a tail alone, one whole block, a block and a tail, and
  // seven blocks and a tail.
  struct Case {
    std::size_t length;
    const char* tag;
  };
  for (const Case& c : {Case{0, "a3817f04ba25a8e66df67214c7550293"}, Case{1, "da87c1d86b99af44347659119b22fc45"},
                        Case{8, "3b62a9ba6258f5610f83e264f31497b4"}, Case{15, "5493e99933b0a8117e08ec0f97cfc3d9"},
                        Case{63, "5150d1772f50834a503e069a973fbd7c"}})
    EXPECT_EQ(tagHex(sipHash128<2, 4>(kK0, kK1, counting(c.length))), c.tag) << c.length;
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

// The table lookup's numbers for a path, and its slot, computed apart from this code: g is the
// upper half of the first 64 bits, f1 their lower half, f2 the lower half of the second 64 bits;
// the slot arithmetic wraps at 32 bits (without the wrap every slot below would differ).
TEST(PerfectHashLookup, HashesAndSlotAsDefined) {
  const Displacement pairs[] = {{1, 2}, {0xFFFFFFFFu, 0xFFFFFFF0u}, {0x9E3779B9u, 0x7F4A7C15u}};
  struct Case {
    std::uint64_t tableKey;
    std::string path;
    PhfHashes hashes;
    std::uint32_t slot;  // of 191 entries with the three pairs above
  };
  const Case cases[] = {
      {42, "/index.html", {0x79d4b5c1u, 0x16e8ff71u, 0xd1bdbea3u}, 88},
      {0x123456789abcdef0ULL, "/practice.html", {0xbb34d6a8u, 0x8977b167u, 0x8d31be92u}, 122},
      {7, std::string("a\0b", 3), {0x5a31672cu, 0x01552c58u, 0x1737d4a9u}, 19},
  };
  for (const Case& c : cases) {
    const PhfHashes h = phfHashes(c.tableKey, c.path);
    EXPECT_EQ(h.g, c.hashes.g) << c.path;
    EXPECT_EQ(h.f1, c.hashes.f1) << c.path;
    EXPECT_EQ(h.f2, c.hashes.f2) << c.path;
    EXPECT_EQ(phfSlot(h, pairs, 191), c.slot) << c.path;
  }
}

}  // namespace
}  // namespace zendrava
