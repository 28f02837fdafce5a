/*
 * Accepts loopback connections and answers one request on each, in a detached thread of its own.
 * The thread collects the request head, respond turns it into a complete response string, and the
 * connection is closed once that is sent. Page answers come from answerRequest after the target is
 * mapped onto the app's origin; only the 400 and 405 replies are made here. The threads share the
 * assets and security settings through const references.
 */
#include "testserver/http_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

namespace zendrava::testserver {

namespace {

// The size is tested before each 4096-byte read, so a head can end up to 4095 bytes over this.
constexpr std::size_t kMaxHead = 64 * 1024;

std::string statusText(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    default: return "Error";
  }
}

std::string plain(int status, std::string_view text) {
  return "HTTP/1.1 " + std::to_string(status) + " " + statusText(status) +
         "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(text.size()) +
         "\r\nConnection: close\r\n\r\n" + std::string(text);
}

bool sendAll(int fd, std::string_view data) {
  while (!data.empty()) {
    // MSG_NOSIGNAL turns a peer that has gone away into an error return; otherwise SIGPIPE could
    // end the whole process. A send may take only part of the data, so the loop goes on with the
    // rest.
    const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void handle(int fd, const AssetProvider& assets, const SecurityConfig& security) {
  std::string head;
  char buf[4096];
  // The search covers all bytes so far because the blank line may be split between two reads.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < kMaxHead) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    head.append(buf, static_cast<std::size_t>(n));
  }
  if (!head.empty()) sendAll(fd, respond(assets, security, head));
  ::shutdown(fd, SHUT_WR);
  ::close(fd);
}

}  // namespace

std::string appUrlForTarget(std::string_view target) {
  if (target.starts_with("http://") || target.starts_with("https://")) {
    // Absolute form: keep what follows the authority.
    const std::size_t authority = target.find("//") + 2;
    const std::size_t slash = target.find_first_of("/?#", authority);
    target = slash == std::string_view::npos ? std::string_view("/") : target.substr(slash);
  }
  return std::string(kOrigin) + std::string(target);
}

std::string respond(const AssetProvider& assets, const SecurityConfig& security, std::string_view head) {
  const std::size_t lineEnd = head.find("\r\n");
  const std::string_view line = head.substr(0, lineEnd);
  const std::size_t sp1 = line.find(' ');
  const std::size_t sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
  // The target lies between the first two spaces: in "GET / HTTP/1.1" sp1 is 3 and sp2 is 5. "GET
  // /" has no second space and is refused.
  if (sp2 == std::string_view::npos) return plain(400, "bad request line\n");
  const std::string_view method = line.substr(0, sp1);
  const std::string_view target = line.substr(sp1 + 1, sp2 - sp1 - 1);
  if (method != "GET" && method != "HEAD") return plain(405, "only GET and HEAD\n");

  const Answer answer = answerRequest(assets, security, appUrlForTarget(target));
  std::string out = "HTTP/1.1 " + std::to_string(answer.status) + " " + statusText(answer.status) + "\r\n";
  for (const auto& [name, value] : answer.headers) out += name + ": " + value + "\r\n";
  // The length is that of the body for HEAD too, although the body is then left out.
  out += "Content-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
  if (method == "GET") out += answer.body;
  return out;
}

Error serve(const AssetProvider& assets, const SecurityConfig& security, std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return fail(std::string("socket: ") + std::strerror(errno));
  const int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
    return fail("bind 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno));
  if (::listen(fd, 128) != 0) return fail(std::string("listen: ") + std::strerror(errno));
  // With port 0 the system picks the port at bind, so it has to be read back before it can be
  // printed.
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  std::printf("listening on http://127.0.0.1:%u\n", static_cast<unsigned>(ntohs(addr.sin_port)));
  // Output to a pipe is normally buffered, so without the flush a program waiting for this line
  // might not see it while the loop runs.
  std::fflush(stdout);
  for (;;) {
    const int client = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      if (errno == EINTR || errno == ECONNABORTED || errno == EMFILE) continue;
      return fail(std::string("accept: ") + std::strerror(errno));
    }
    // The descriptor is copied because client ends with this iteration. The references must
    // outlive the threads, which nothing joins.
    std::thread([client, &assets, &security] { handle(client, assets, security); }).detach();
  }
}

}  // namespace zendrava::testserver
