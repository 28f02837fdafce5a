/*
 * Builds the configuration on a helper thread with a larger stack of its own choosing, then hands
 * it with a fresh builder to the window shell on the calling thread. The calling thread waits for
 * the helper before it goes on, so the finished configuration needs no lock. A thread that cannot
 * start and a failed build both end in startupFailure.
 */
#include "app/app_main.hpp"

#include <pthread.h>

#include <cstdlib>
#include <cstring>
#include <optional>

#include "core/fatal.hpp"

namespace zendrava {

namespace {

constexpr std::size_t kConfigStack = 8 * 1024 * 1024;
// Linux allows 15 bytes for a thread name.
constexpr const char* kConfigThreadName = "zv-gen-context";

void* runBody(void* arg) {
  pthread_setname_np(pthread_self(), kConfigThreadName);
  (*static_cast<const std::function<void()>*>(arg))();
  return nullptr;
}

std::string systemError(int code) {
  return std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")";
}

}  // namespace

void runOnConfigThread(const std::function<void()>& body) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, kConfigStack);
  pthread_t thread;
  // pthread_create returns its error code instead of setting errno, so rc goes straight to
  // systemError.
  const int rc = pthread_create(&thread, &attr, runBody, const_cast<std::function<void()>*>(&body));
  pthread_attr_destroy(&attr);
  if (rc != 0) startupFailure("unable to create thread with 8MiB stack: " + systemError(rc));
  // The thread uses body by address, so returning before the join would leave it a dangling
  // pointer.
  pthread_join(thread, nullptr);
}

AppConfig buildAppConfigOnThread(const AssetSet& assets) {
  std::optional<AppConfig> config;
  runOnConfigThread([&] { config.emplace(buildAppConfig(assets)); });
  return std::move(*config);
}

void appMain(WindowShell& shell) {
  Builder builder = Builder::withDefaults();
  AppConfig config = buildAppConfigOnThread(embeddedAssetSet());
  const Result<void> run = shell.buildAndRun(std::move(builder), std::move(config));
  if (!run) startupFailure("error while building the application: " + run.error().message);
  std::exit(0);
}

}  // namespace zendrava
