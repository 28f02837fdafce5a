// The Content-Security-Policy of an HTML answer.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/assets.hpp"
#include "core/config.hpp"

namespace zendrava {

// Placeholders a page may carry; each occurrence becomes a fresh nonce.
inline constexpr std::string_view kScriptNoncePlaceholder = "__ZENDRAVA_SCRIPT_NONCE__";
inline constexpr std::string_view kStyleNoncePlaceholder = "__ZENDRAVA_STYLE_NONCE__";

struct PagePolicy {
  std::string html;    // the page with its placeholders replaced
  std::string header;  // the header value
};

using NonceSource = std::function<std::uint64_t()>;

// Copies the configured directives, replaces nonce placeholders in the page, adds "'self'",
// the nonces and the hashes of each kind to script-src / style-src, and writes the header.
PagePolicy pagePolicy(std::string html, const std::vector<CspDirective>& configured,
                      std::span<const ScriptHash> hashes, const NonceSource& nonce);

// A nonce from the operating system's random source.
std::uint64_t randomNonce();

}  // namespace zendrava
