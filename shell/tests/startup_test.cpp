// Start-up failures: the report names the thread and the source position, then the process
// aborts.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdlib>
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

// Stands in for a window shell: building always fails with a known error, so start-up's
// failure path can be seen without a display.
class ShellWithoutDisplay final : public WindowShell {
 public:
  Result<void> buildAndRun(Builder, AppConfig) override { return fail("no display for the test"); }
};

TEST(StartupDeathTest, ShellBuildFailureAbortsWithTheShellsError) {
  ShellWithoutDisplay shell;
  EXPECT_DEATH(appMain(shell), "thread 'main' failed at [^\n]*app_main\\.cpp:[0-9]+:[0-9]+:\n"
                               "error while building the application: no display for the test");
}

// What appMain hands the shell: the default builder (with its invoke key) and the whole
// configuration. Run in a child, since appMain never returns.
TEST(StartupDeathTest, TheShellGetsTheBuilderAndTheConfiguration) {
  struct Reporter final : WindowShell {
    Result<void> buildAndRun(Builder builder, AppConfig config) override {
      const bool whole = builder.invokeKey.size() == 20 && !builder.bootstrapScript.empty() &&
                         config.identifier == "com.zendrava.desktop" && config.windows.size() == 1;
      std::_Exit(whole ? 7 : 1);
    }
  };
  Reporter reporter;
  EXPECT_EXIT(appMain(reporter), testing::ExitedWithCode(7), "");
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
