/*
 * Tests a URL against the app origin in three steps (scheme without case, host exactly, then the
 * boundary after it) and returns the remainder as a view into the caller's text.
 */
#include "core/origin.hpp"

namespace zendrava {

std::optional<std::string_view> afterAppOrigin(std::string_view url) {
  const std::string_view scheme = kOrigin.substr(0, kScheme.size() + 1);  // "zendrava:"
  // This length test keeps url[i] and the substr calls below within range.
  if (url.size() < kOrigin.size()) return std::nullopt;
  for (std::size_t i = 0; i < scheme.size(); ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != scheme[i]) return std::nullopt;
  }
  if (url.substr(scheme.size(), kOrigin.size() - scheme.size()) != kOrigin.substr(scheme.size())) return std::nullopt;
  const std::string_view rest = url.substr(kOrigin.size());
  if (!rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#') return std::nullopt;
  return rest;
}

}  // namespace zendrava
