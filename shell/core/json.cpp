/*
 * Writes text as a quoted JSON literal: it repairs the UTF-8 first, then escapes byte by byte,
 * letting multi-byte characters through unchanged.
 */
#include "core/json.hpp"

#include <cstdio>

#include "core/utf8.hpp"

namespace zendrava {

std::string jsonString(std::string_view text) {
  const std::string valid = toValidUtf8(text);
  std::string out = "\"";
  out.reserve(valid.size() + 2);
  for (char c : valid) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

}  // namespace zendrava
