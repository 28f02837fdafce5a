// Content type of an answer: published file signatures first, then the path's extension.
#pragma once

#include <string_view>

namespace zendrava {

// The type that the start of `bytes` announces, or empty when no signature matches.
std::string_view typeFromSignature(std::string_view bytes);

// The type for the text after the path's last "." (the whole path when it has none).
std::string_view typeFromExtension(std::string_view path);

// Signatures first (not for ".svg", and a "text/plain" signature does not count), then the
// extension. `path` is the request's path, not the key that gave the bytes.
std::string_view contentTypeFor(std::string_view bytes, std::string_view path);

}  // namespace zendrava
