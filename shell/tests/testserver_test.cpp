// The loopback server's HTTP mapping: same answers as the window, origin mapped to the app's.
#include <gtest/gtest.h>

#include "app/app_main.hpp"
#include "testserver/http_server.hpp"

namespace zendrava::testserver {
namespace {

TEST(TestServer, MapsRequestTargetsOntoTheAppOrigin) {
  // The query and the fragment pass through unchanged; only the origin is put in front.
  EXPECT_EQ(appUrlForTarget("/practice?x=1#y"), "zendrava://localhost/practice?x=1#y");
  EXPECT_EQ(appUrlForTarget("/"), "zendrava://localhost/");
  // In absolute form the scheme, host and port are dropped, and the target starts at the first
  // slash after them.
  EXPECT_EQ(appUrlForTarget("http://127.0.0.1:4000/index.txt?_rsc=1"), "zendrava://localhost/index.txt?_rsc=1");
  // With nothing after the port there is no slash to start from, so the root path is used.
  EXPECT_EQ(appUrlForTarget("http://127.0.0.1:4000"), "zendrava://localhost/");
}

TEST(TestServer, AnswersGetAndHeadWithTheWindowsHeaders) {
  const AppConfig config = buildAppConfig(embeddedAssetSet());
  // Taken straight from answerRequest, so the HTTP body below can be compared with it byte for
  // byte.
  const Answer home = answerRequest(config.assets, config.security, "zendrava://localhost/");

  const std::string get = respond(config.assets, config.security, "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  ASSERT_TRUE(get.starts_with("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"
                              "Access-Control-Allow-Origin: zendrava://localhost\r\nContent-Security-Policy: "))
      << get.substr(0, 200);
  // Matching the blank line together with the body shows that no header follows the separator and
  // nothing trails the body.
  EXPECT_TRUE(get.ends_with("\r\n\r\n" + home.body));
  EXPECT_NE(get.find("Content-Length: " + std::to_string(home.body.size()) + "\r\n"), std::string::npos);

  const std::string head = respond(config.assets, config.security, "HEAD /index.txt?_rsc=1 HTTP/1.1\r\n\r\n");
  EXPECT_NE(head.find("Content-Type: text/plain\r\n"), std::string::npos);
  EXPECT_TRUE(head.ends_with("Connection: close\r\n\r\n"));  // no body for HEAD

  EXPECT_TRUE(respond(config.assets, config.security, "POST / HTTP/1.1\r\n\r\n").starts_with("HTTP/1.1 405 "));
  // Neither this line nor the empty one below holds the two spaces that delimit a target, so both
  // stop at 400.
  EXPECT_TRUE(respond(config.assets, config.security, "garbage\r\n\r\n").starts_with("HTTP/1.1 400 "));
  EXPECT_TRUE(respond(config.assets, config.security, "").starts_with("HTTP/1.1 400 "));
}

}  // namespace
}  // namespace zendrava::testserver
