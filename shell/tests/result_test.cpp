// The result type: a value or an error that knows where it was raised, and value() on an error
// ending the process with the runtime's report placed at the caller.
#include <gtest/gtest.h>

#include <string>

#include "core/config.hpp"
#include "core/result.hpp"
#include "core/z85.hpp"

namespace zendrava {
namespace {

// Keep this exactly two lines above the fail() call: a line inserted between them, even a comment,
// makes the position check in the first test fail.
constexpr unsigned kOddLine = __LINE__ + 2;  // the line of the fail() below
Result<int> half(int n) {
  if (n % 2 != 0) return fail("odd: " + std::to_string(n));
  return n / 2;
}

TEST(Result, HoldsAValueOrAnErrorWithItsSourcePosition) {
  const Result<int> even = half(8);
  ASSERT_TRUE(even.ok());
  EXPECT_EQ(even.value(), 4);
  const Result<int> odd = half(7);
  ASSERT_FALSE(odd.ok());
  EXPECT_EQ(odd.error().message, "odd: 7");
  EXPECT_EQ(odd.error().where.line(), kOddLine);
  EXPECT_TRUE(std::string(odd.error().where.file_name()).ends_with("result_test.cpp"));
  // The fallback is returned only because 7 is odd and the result holds an error.
  EXPECT_EQ(odd.valueOr(-1), -1);
  EXPECT_NE(odd.error().located().find("result_test.cpp:" + std::to_string(kOddLine)), std::string::npos);
}

TEST(Result, ErrorsOfTheCoreSayWhereTheyWereFound) {
  // Z85 encodes groups of four bytes, so an input of three is refused.
  const std::uint8_t three[3] = {1, 2, 3};
  const struct {
    Error error;
    const char* file;
  } cases[] = {
      {parseSemanticVersion("01.0.0").error(), "config.cpp"},
      {parseUrl("localhost:3000").error(), "config.cpp"},
      {z85Encode(three).error(), "z85.cpp"},
  };
  for (const auto& c : cases) {
    // The recorded position must be in the source file that raised the error, not in this test.
    // Only the end of the name is compared, since the directory part depends on how the build
    // names its files.
    EXPECT_TRUE(std::string(c.error.where.file_name()).ends_with(c.file)) << c.error.located();
    EXPECT_GT(c.error.where.line(), 0u);
  }
  EXPECT_EQ(cases[0].error.message, "invalid leading zero in major version number");
}

TEST(Result, VoidResultIsSuccessUnlessItHoldsAnError) {
  // A default-constructed void result holds no error and so counts as success.
  const Result<void> done;
  EXPECT_TRUE(done.ok());
  done.value();  // no report
  const Result<void> refused = fail("refused");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().message, "refused");
}

TEST(ResultDeathTest, ValueOfAnErrorReportsAtTheCaller) {
  // The statement runs in a child process, whose error output must match the pattern. Finding this
  // file's name there shows that the report gives the line calling value(), not one inside the
  // result type.
  EXPECT_DEATH(half(3).value(), "thread 'main' failed at [^\n]*result_test\\.cpp:[0-9]+:[0-9]+:\n"
                                "called value\\(\\) on an error result: odd: 3");
  const Result<void> refused = fail("refused");
  // The pattern may match anywhere in the output, so the "thread 'main'" part can be left out
  // here.
  EXPECT_DEATH(refused.value(), "result_test\\.cpp:[0-9]+:[0-9]+:\ncalled value\\(\\) on an error result: refused");
}

}  // namespace
}  // namespace zendrava
