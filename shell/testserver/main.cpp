// zendrava-testserver [PORT]: serves the embedded site on http://127.0.0.1:PORT (0 or nothing:
// a free port) with the window's own answers, for browser tests.
#include <charconv>
#include <cstdio>
#include <cstring>

#include "app/app_main.hpp"
#include "testserver/http_server.hpp"

int main(int argc, char** argv) {
  unsigned port = 0;
  if (argc > 2 || (argc == 2 && (std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), port).ec != std::errc() || port > 65535))) {
    std::fprintf(stderr, "usage: %s [PORT]\n", argv[0]);
    return 2;
  }
  const zendrava::AppConfig config = zendrava::buildAppConfig(zendrava::embeddedAssetSet());
  const zendrava::Error error = zendrava::testserver::serve(config.assets, config.security, static_cast<std::uint16_t>(port));
  std::fprintf(stderr, "zendrava-testserver: %s\n", error.message.c_str());
  return 1;
}
