#include "core/request_path.hpp"

#include "core/origin.hpp"
#include "core/utf8.hpp"

namespace zendrava {

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string asKey(std::string text) {
  if (!text.empty() && text.front() == '/') return text;
  return "/" + text;
}

// Bytes of the first code point of valid UTF-8 text.
std::size_t firstCodePointLength(std::string_view s) {
  std::size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound needs two characters after "%", so "%4" at the end is copied literally.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = hexValue(text[i + 1]);
      const int lo = hexValue(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        bytes.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    bytes.push_back(text[i]);
  }
  // Repair waits until all escapes are decoded, because one character may span several, as
  // "%C3%A9" does.
  return toValidUtf8(bytes);
}

std::string requestPath(std::string_view url) {
  // Cutting before decoding keeps an escaped "%3F" as part of the path.
  const std::size_t cut = url.find_first_of("?#");
  if (cut != std::string_view::npos) url = url.substr(0, cut);
  std::string_view path = afterAppOrigin(url).value_or(std::string_view());
  if (path.ends_with('/')) path.remove_suffix(1);
  std::string decoded = percentDecode(path);
  if (decoded.empty()) return "index.html";
  // A non-empty path starts with "/" here, as afterAppOrigin allows nothing else once "?" and "#"
  // are cut.
  decoded.erase(0, firstCodePointLength(decoded));
  return decoded;
}

std::array<std::string, 4> lookupKeys(std::string_view path) {
  const std::string p(path);
  return {asKey(p), asKey(p + ".html"), asKey(p + "/index.html"), asKey("index.html")};
}

}  // namespace zendrava
