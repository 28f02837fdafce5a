// Answering a request of the web view on the application's URL scheme.
// Pure and thread-safe: the asset set is read-only, each call decodes into its own buffer.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/assets.hpp"
#include "core/config.hpp"
#include "core/origin.hpp"

namespace zendrava {


struct Answer {
  int status = 200;
  std::string contentType;
  // Every header of the answer in order, "Content-Type" included.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::string assetKey;  // the key that gave the bytes ("/index.html" for the fallback)
};

// Answers one request by its full URL text (e.g. "zendrava://localhost/practice?_rsc=1").
// Always succeeds: a path that names no file gets the home page.
Answer answerRequest(const AssetProvider& assets, const SecurityConfig& security, std::string_view url);

}  // namespace zendrava
