// The exported site as the tests see it, read straight from the folder the set was packed from.
#pragma once

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace zendrava::test {

inline std::string readWhole(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Key ("/index.html") → contents, for every file of the export.
inline const std::map<std::string, std::string>& exportedFiles() {
  static const std::map<std::string, std::string> files = [] {
    std::map<std::string, std::string> m;
    const std::filesystem::path root(ZV_SITE_OUT);
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
      if (e.is_regular_file()) m["/" + std::filesystem::relative(e.path(), root).generic_string()] = readWhole(e.path());
    return m;
  }();
  return files;
}

// "'sha256-…'" computed here, independently of the packer.
inline std::string cspHash(const std::string& bytes) {
  unsigned char digest[32];
  unsigned int n = 0;
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
  EVP_DigestUpdate(ctx, bytes.data(), bytes.size());
  EVP_DigestFinal_ex(ctx, digest, &n);
  EVP_MD_CTX_free(ctx);
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string b64;
  for (unsigned i = 0; i < n; i += 3) {
    const unsigned v = (digest[i] << 16) | ((i + 1 < n ? digest[i + 1] : 0) << 8) | (i + 2 < n ? digest[i + 2] : 0);
    b64 += kAlphabet[(v >> 18) & 63];
    b64 += kAlphabet[(v >> 12) & 63];
    b64 += i + 1 < n ? kAlphabet[(v >> 6) & 63] : '=';
    b64 += i + 2 < n ? kAlphabet[v & 63] : '=';
  }
  return "'sha256-" + b64 + "'";
}

// Inline scripts of a page found with a regular expression (a second, independent reading).
inline std::vector<std::string> inlineScriptTexts(const std::string& html) {
  std::vector<std::string> out;
  static const std::regex script(R"(<script((?:\s[^>]*)?)>([\s\S]*?)</script>)", std::regex::icase);
  static const std::regex src(R"((^|\s)src\s*=)", std::regex::icase);
  for (std::sregex_iterator it(html.begin(), html.end(), script), end; it != end; ++it)
    if (!std::regex_search((*it)[1].str(), src)) out.push_back((*it)[2].str());
  return out;
}

inline std::vector<std::string> commonHashesOfExport() {
  std::vector<std::string> hashes;
  for (const auto& [path, bytes] : exportedFiles())
    if (path.ends_with(".js")) hashes.push_back(cspHash(bytes));
  return hashes;
}

}  // namespace zendrava::test
