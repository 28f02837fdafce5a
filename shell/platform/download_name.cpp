#include "platform/download_name.hpp"

#include <cstddef>

namespace zendrava::platform {
namespace {

constexpr std::size_t kMaxNameBytes = 240;  // leaves room for " (NNNN)" under 255

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// Index of the extension's dot, or npos; a dot at the start is part of the name.
std::size_t extensionDot(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return dot == 0 ? std::string_view::npos : dot;
}

// Cuts text to at most `limit` bytes without splitting a UTF-8 sequence.
std::string_view cutUtf8(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

std::string plainFileName(std::string_view suggested) {
  // Both separators count: a name from a page may come with Windows-style directories.
  const std::size_t slash = suggested.find_last_of("/\\");
  if (slash != std::string_view::npos) suggested.remove_prefix(slash + 1);

  std::string name;
  name.reserve(suggested.size());
  for (char c : suggested)
    if (!isControl(static_cast<unsigned char>(c))) name.push_back(c);

  const std::size_t first = name.find_first_not_of(". ");
  if (first == std::string::npos) return "download";
  name.erase(0, first);
  name.erase(name.find_last_not_of(". ") + 1);

  if (name.size() > kMaxNameBytes) {
    const std::size_t dot = extensionDot(name);
    std::string_view ext;
    if (dot != std::string::npos && name.size() - dot <= 16) ext = std::string_view(name).substr(dot);
    std::string stem(cutUtf8(std::string_view(name).substr(0, name.size() - ext.size()),
                             kMaxNameBytes - ext.size()));
    name = stem + std::string(ext);
  }
  return name;
}

std::string numberedFileName(std::string_view name, unsigned n) {
  const std::size_t dot = extensionDot(name);
  const std::string_view stem = dot == std::string_view::npos ? name : name.substr(0, dot);
  const std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot);
  return std::string(stem) + " (" + std::to_string(n) + ")" + std::string(ext);
}

std::string freeFileName(std::string_view name, const std::function<bool(const std::string&)>& taken) {
  std::string candidate(name);
  for (unsigned n = 1; taken(candidate); ++n) candidate = numberedFileName(name, n);
  return candidate;
}

}  // namespace zendrava::platform
