/*
 * Walks the page once from "<" to "<" and collects the bodies of script elements that have no src
 * attribute. Comments are skipped whole, so a script tag inside one is not collected. readStartTag
 * finds where a body begins and findIgnoreCase where it ends. The results are views into html,
 * which must outlive them, with case and line breaks untouched.
 */
#include "packer/inline_scripts.hpp"

namespace zendrava::packer {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool startsWithIgnoreCase(std::string_view s, std::size_t at, std::string_view lowerWord) {
  // at must not exceed s.size(), or the unsigned subtraction wraps and this length test no longer
  // protects the loop.
  if (s.size() - at < lowerWord.size()) return false;
  for (std::size_t i = 0; i < lowerWord.size(); ++i)
    if (lower(s[at + i]) != lowerWord[i]) return false;
  return true;
}

std::size_t findIgnoreCase(std::string_view s, std::size_t from, std::string_view lowerWord) {
  for (std::size_t i = from; i + lowerWord.size() <= s.size(); ++i)
    if (startsWithIgnoreCase(s, i, lowerWord)) return i;
  return std::string_view::npos;
}

// Position just after the comment that opens at `lt` ("<!--"), as the HTML tokenizer ends it:
// "<!-->" and "<!--->" are whole comments, and "--!>" closes one as "-->" does.
std::size_t commentEnd(std::string_view html, std::size_t lt) {
  // The caller has matched "<!--", so i is at most html.size() and compare cannot throw.
  std::size_t i = lt + 4;
  if (html.compare(i, 1, ">") == 0) return i + 1;
  if (html.compare(i, 2, "->") == 0) return i + 2;
  for (; i < html.size(); ++i) {
    if (html.compare(i, 3, "-->") == 0) return i + 3;
    if (html.compare(i, 4, "--!>") == 0) return i + 4;
  }
  return html.size();
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Reads the attributes of a start tag from just after its name to its ">".
// Returns the position after ">" and whether a "src" attribute is present.
std::size_t readStartTag(std::string_view html, std::size_t i, bool& hasSrc) {
  hasSrc = false;
  while (i < html.size()) {
    while (i < html.size() && (isSpace(html[i]) || html[i] == '/')) ++i;
    if (i >= html.size()) break;
    if (html[i] == '>') return i + 1;
    const std::size_t nameStart = i;
    while (i < html.size() && !isSpace(html[i]) && html[i] != '>' && html[i] != '=' && html[i] != '/') ++i;
    std::string_view name = html.substr(nameStart, i - nameStart);
    // The whole name must match, so "data-src" does not count, while a bare src without a value
    // does.
    if (name.size() == 3 && lower(name[0]) == 's' && lower(name[1]) == 'r' && lower(name[2]) == 'c') hasSrc = true;
    while (i < html.size() && isSpace(html[i])) ++i;
    if (i < html.size() && html[i] == '=') {
      ++i;
      while (i < html.size() && isSpace(html[i])) ++i;
      if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
        const char quote = html[i];
        // Searching for the closing quote lets a value hold ">", as in data-x="a>b", without
        // ending the tag.
        const std::size_t end = html.find(quote, i + 1);
        i = end == std::string_view::npos ? html.size() : end + 1;
      } else {
        while (i < html.size() && !isSpace(html[i]) && html[i] != '>') ++i;
      }
    }
  }
  return html.size();
}

}  // namespace

std::vector<std::string_view> inlineScripts(std::string_view html) {
  std::vector<std::string_view> scripts;
  std::size_t i = 0;
  while (i < html.size()) {
    const std::size_t lt = html.find('<', i);
    if (lt == std::string_view::npos) break;
    if (html.compare(lt, 4, "<!--") == 0) {
      i = commentEnd(html, lt);
      continue;
    }
    // The character after the name must end it, so "<scripts>" is not taken for a script; lt + 7
    // skips "<" and the six letters.
    if (startsWithIgnoreCase(html, lt + 1, "script") && lt + 7 < html.size() &&
        (isSpace(html[lt + 7]) || html[lt + 7] == '>' || html[lt + 7] == '/')) {
      bool hasSrc = false;
      const std::size_t bodyStart = readStartTag(html, lt + 7, hasSrc);
      const std::size_t close = findIgnoreCase(html, bodyStart, "</script");
      // Without a closing tag the body runs to the end of the page.
      const std::size_t bodyEnd = close == std::string_view::npos ? html.size() : close;
      if (!hasSrc) scripts.push_back(html.substr(bodyStart, bodyEnd - bodyStart));
      // Resumes at "</script", whose "/" keeps it from matching as a start tag.
      i = bodyEnd;
      continue;
    }
    i = lt + 1;
  }
  return scripts;
}

}  // namespace zendrava::packer
