// Start-up failures: the report names the thread and the source position, then the process
// aborts.
#include <gtest/gtest.h>
#include <pthread.h>

#include <thread>

#include "app/app_main.hpp"
#include "core/fatal.hpp"

namespace zendrava {
namespace {

TEST(StartupDeathTest, ReportOnTheMainThread) {
  EXPECT_DEATH(startupFailure("the random source gave no bytes"),
               "thread 'main' failed at [^\n]*startup_test\\.cpp:[0-9]+:[0-9]+:\nthe random source gave no bytes");
}

TEST(StartupDeathTest, ReportOnTheConfigurationThread) {
  EXPECT_DEATH(runOnConfigThread([] { startupFailure(unexpectedError("invalid leading zero in major version number")); }),
               "thread 'zv-gen-context' failed at [^\n]*startup_test\\.cpp:[0-9]+:[0-9]+:\n"
               "called value\\(\\) on an error result: invalid leading zero in major version number");
}

TEST(StartupDeathTest, ShellBuildFailureAbortsWithTheShellsError) {
  // The tests' window shell always fails to build.
  EXPECT_DEATH(appMain(), "thread 'main' failed at [^\n]*app_main\\.cpp:[0-9]+:[0-9]+:\n"
                          "error while building the application: no display for the test");
}

TEST(Startup, ConfigurationThreadHasItsNameAndAnEightMebibyteStack) {
  std::string name;
  std::size_t stack = 0;
  runOnConfigThread([&] {
    name = currentThreadName();
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    pthread_attr_getstacksize(&attr, &stack);
    pthread_attr_destroy(&attr);
  });
  EXPECT_EQ(name, "zv-gen-context");
  EXPECT_LE(name.size(), 15u);
  EXPECT_GE(stack, 8u * 1024 * 1024);
  EXPECT_EQ(currentThreadName(), "main");
}

TEST(Startup, ConfigurationBuiltOnItsThreadMatchesOneBuiltHere) {
  const AppConfig a = buildAppConfigOnThread(embeddedAssetSet());
  const AppConfig b = buildAppConfig(embeddedAssetSet());
  EXPECT_EQ(cspHeaderText(a.security.csp), cspHeaderText(b.security.csp));
  EXPECT_EQ(a.defaultIcon.rgba, b.defaultIcon.rgba);
}

}  // namespace
}  // namespace zendrava
