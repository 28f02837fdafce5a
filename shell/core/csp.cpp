/*
 * Builds the policy for one HTML answer: nonce placeholders in the page become numbers, and the
 * same numbers go into the matching directive beside the asset hashes. Page and header belong
 * together, since a nonce is useful only if both carry it. The configured directives are copied
 * first, so nothing carries over between answers.
 */
#include "core/csp.hpp"

#include <algorithm>

#include "core/random.hpp"

namespace zendrava {

namespace {

bool holdsSource(std::string_view sources, std::string_view source) {
  std::size_t i = 0;
  // Compares whole space-separated entries, so "'self'" is not found inside a longer source.
  while (i <= sources.size()) {
    std::size_t end = sources.find(' ', i);
    if (end == std::string_view::npos) end = sources.size();
    if (sources.substr(i, end - i) == source) return true;
    i = end + 1;
  }
  return false;
}

void appendSource(std::string& sources, std::string_view source) {
  if (!sources.empty()) sources.push_back(' ');
  sources.append(source);
}

// Replaces every placeholder with a fresh number and returns the "'nonce-N'" sources.
std::vector<std::string> replaceNonces(std::string& html, std::string_view placeholder,
                                       const NonceSource& nonce) {
  std::vector<std::string> sources;
  std::size_t at = 0;
  while ((at = html.find(placeholder, at)) != std::string::npos) {
    const std::string number = std::to_string(nonce());
    html.replace(at, placeholder.size(), number);
    // Continues behind the inserted number, so each occurrence gets its own nonce and its own
    // source entry.
    at += number.size();
    sources.push_back("'nonce-" + number + "'");
  }
  return sources;
}

void extend(std::vector<CspDirective>& directives, std::string_view name,
            const std::vector<std::string>& nonces, const std::vector<std::string_view>& hashes) {
  // With nothing to add, the directive stays as configured, and a missing one is not created.
  if (nonces.empty() && hashes.empty()) return;
  auto it = std::find_if(directives.begin(), directives.end(),
                         [&](const CspDirective& d) { return d.name == name; });
  // Insertion may move the vector's storage, so the iterator is taken anew from insert.
  if (it == directives.end()) it = directives.insert(directives.end(), CspDirective{std::string(name), ""});
  if (!holdsSource(it->sources, "'self'")) appendSource(it->sources, "'self'");
  for (const std::string& n : nonces) appendSource(it->sources, n);
  for (std::string_view h : hashes) appendSource(it->sources, h);
}

}  // namespace

PagePolicy pagePolicy(std::string html, const std::vector<CspDirective>& configured,
                      std::span<const ScriptHash> hashes, const NonceSource& nonce) {
  std::vector<CspDirective> directives = configured;
  std::vector<std::string_view> scriptHashes, styleHashes;
  for (const ScriptHash& h : hashes) (h.kind == HashKind::Script ? scriptHashes : styleHashes).push_back(h.value);

  const std::vector<std::string> scriptNonces = replaceNonces(html, kScriptNoncePlaceholder, nonce);
  extend(directives, "script-src", scriptNonces, scriptHashes);
  const std::vector<std::string> styleNonces = replaceNonces(html, kStyleNoncePlaceholder, nonce);
  extend(directives, "style-src", styleNonces, styleHashes);
  return {std::move(html), cspHeaderText(directives)};
}

std::uint64_t randomNonce() {
  std::uint8_t bytes[8];
  // No unguessable nonce: end the process rather than serve a guessable one.
  osRandomBytes(bytes).value();
  std::uint64_t v = 0;
  // Byte order is irrelevant for a random value; all 64 bits are filled.
  for (std::uint8_t b : bytes) v = (v << 8) | b;
  return v;
}

}  // namespace zendrava
