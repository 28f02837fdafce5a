/*
 * Builds the whole failure report first, with the calling thread's name and the source position,
 * then hands it to stderr in one write before aborting.
 */
#include "core/fatal.hpp"

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace zendrava {

std::string currentThreadName() {
  // On Linux the first thread's id equals the process id.
  if (static_cast<pid_t>(syscall(SYS_gettid)) == getpid()) return "main";
  // Linux thread names hold at most 15 bytes plus the NUL.
  char name[16] = {};
  if (pthread_getname_np(pthread_self(), name, sizeof name) != 0 || name[0] == '\0') return "<unnamed>";
  return name;
}

void startupFailure(std::string_view message, SourceLocation where) {
  const std::string report = "thread '" + currentThreadName() + "' failed at " + where.file_name() + ":" +
                             std::to_string(where.line()) + ":" + std::to_string(where.column()) + ":\n" +
                             std::string(message) + "\n";
  std::fwrite(report.data(), 1, report.size(), stderr);
  std::fflush(stderr);
  std::abort();
}

}  // namespace zendrava
