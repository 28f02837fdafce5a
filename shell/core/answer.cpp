/*
 * Turns a request URL into a complete answer by trying the lookup keys of its path in order and
 * taking the first that yields bytes. A page then goes through pagePolicy, which gives back both
 * the changed HTML and the header that belongs to it, so the two must be sent together.
 */
#include "core/answer.hpp"

#include "core/content_type.hpp"
#include "core/csp.hpp"
#include "core/request_path.hpp"
#include "core/utf8.hpp"

namespace zendrava {

Answer answerRequest(const AssetProvider& assets, const SecurityConfig& security, std::string_view url) {
  const std::string path = requestPath(url);
  Answer answer;
  bool found = false;
  for (std::string& key : lookupKeys(path)) {
    if (std::optional<std::string> bytes = assets.get(key)) {
      answer.body = std::move(*bytes);
      answer.assetKey = std::move(key);
      found = true;
      break;
    }
  }
  if (!found) {
    // Only a set without a home page gets here.
    answer.status = 404;
    answer.contentType = "text/plain";
    answer.headers = {{"Content-Type", answer.contentType}, {"Access-Control-Allow-Origin", std::string(kOrigin)}};
    return answer;
  }

  std::string policy;
  const bool isPage = answer.assetKey.ends_with(".html");
  if (isPage) {
    const std::vector<ScriptHash> hashes = assets.scriptHashes(answer.assetKey);
    PagePolicy page = pagePolicy(toValidUtf8(answer.body), security.csp, hashes, randomNonce);
    answer.body = std::move(page.html);
    policy = std::move(page.header);
  }
  // The type is judged from the requested path, not from the key that was found, and from the body
  // as it stands after the page rewrite.
  answer.contentType = std::string(contentTypeFor(answer.body, path));
  answer.headers.emplace_back("Content-Type", answer.contentType);
  answer.headers.emplace_back("Access-Control-Allow-Origin", std::string(kOrigin));
  if (isPage) answer.headers.emplace_back("Content-Security-Policy", std::move(policy));
  // Extra headers are appended, so one that repeats a name above adds a second header instead of
  // replacing the first.
  for (const auto& extra : security.extraHeaders) answer.headers.push_back(extra);
  return answer;
}

}  // namespace zendrava
