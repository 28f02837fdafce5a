/*
 * Chooses a content type from the first bytes of the content and, failing that, from the path. A
 * table pairs each type with a small matcher function; the scan runs from top to bottom and stops
 * at the first match, so a row's position is part of its meaning. The matchers share a few
 * bounds-checked helpers for fixed bytes, container brands and text. The results are views of
 * string literals, so they stay valid after the content is gone.
 */
#include "core/content_type.hpp"

#include <array>

namespace zendrava {

namespace {

using Bytes = std::string_view;

// Compares bytes at a fixed offset. The size test comes first because substr throws when the
// offset lies beyond the end; content that is too short simply does not match. An empty literal
// would match whenever the offset is within the content.
bool at(Bytes b, std::size_t offset, Bytes literal) {
  return b.size() >= offset + literal.size() && b.substr(offset, literal.size()) == literal;
}

// ISO base media files: "ftyp" at 4, then the major brand.
bool brand(Bytes b, std::initializer_list<Bytes> brands) {
  if (!at(b, 4, "ftyp")) return false;
  // Only the major brand at offset 8 is compared, not the compatible brands that may follow it.
  // Brands are four characters long, so "M4V " carries its space, while the three letters "3gp"
  // work as a prefix and accept "3gp4" as well as "3gp5".
  for (Bytes x : brands)
    if (at(b, 8, x)) return true;
  return false;
}

// WebP, AVI and WAVE share the RIFF container and differ in the form name at offset 8. Bytes 4 to
// 7 hold the chunk size, which varies from file to file and is left out of the comparison.
bool riff(Bytes b, Bytes form) { return at(b, 0, "RIFF") && at(b, 8, form); }

bool isWhitespace(unsigned char c) { return c == 0x09 || c == 0x0A || c == 0x0C || c == 0x0D || c == 0x20; }

// Returns a view into the same bytes without copying. Content made of whitespace alone gives an
// empty view, which the text matchers then reject.
Bytes skipWhitespace(Bytes b) {
  std::size_t i = 0;
  while (i < b.size() && isWhitespace(static_cast<unsigned char>(b[i]))) ++i;
  return b.substr(i);
}

// Folds only the first argument, and only ASCII letters, so the second must already be in upper
// case. Characters such as '<', '!' and '-' are compared as they are.
bool equalsIgnoreCase(Bytes a, Bytes upper) {
  if (a.size() != upper.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upper[i]) return false;
  }
  return true;
}

// The HTML patterns of the WHATWG MIME sniffing standard: leading whitespace, a tag name in
// any case, then a space or ">".
bool html(Bytes b) {
  // Entries must be in upper case for equalsIgnoreCase. Their order does not matter, because the
  // character after the tag is checked too: "<body>" fails against "<B", since an 'o' follows, and
  // matches at "<BODY".
  static constexpr std::array<Bytes, 17> kTags = {
      "<!DOCTYPE HTML", "<HTML", "<HEAD", "<SCRIPT", "<IFRAME", "<H1", "<DIV", "<FONT", "<TABLE",
      "<A", "<STYLE", "<TITLE", "<B", "<BODY", "<BR", "<P", "<!--"};
  const Bytes s = skipWhitespace(b);
  for (Bytes tag : kTags) {
    // There must be at least one character behind the tag, which also makes the read of
    // s[tag.size()] valid. "<p" alone is not HTML, "<p>" is.
    if (s.size() <= tag.size()) continue;
    const char end = s[tag.size()];
    if ((end == ' ' || end == '>') && equalsIgnoreCase(s.substr(0, tag.size()), tag)) return true;
  }
  return false;
}

// Unlike the HTML tags, the declaration is matched in lower case only and needs no particular
// character after it.
bool xml(Bytes b) { return skipWhitespace(b).starts_with("<?xml"); }

using Matcher = bool (*)(Bytes);

// The matcher is a plain function pointer, so captureless lambdas and named functions such as html
// both fit and the table can be constexpr.
struct Signature {
  std::string_view type;
  Matcher matches;
};

// Passes the literal's length explicitly, less the terminating zero. Built from a bare pointer, a
// view would end at the first zero byte: "\0asm" would become empty, and at() would then accept
// any content for that row. Literals with an embedded zero therefore need this macro.
#define BYTES(lit) Bytes(lit, sizeof(lit) - 1)

// Published signatures of binary formats, then the text signatures. Order matters where one
// format is a special case of another (WebM before Matroska's generic check, and so on).
constexpr Signature kSignatures[] = {
    // images
    {"image/jpeg", [](Bytes b) { return at(b, 0, BYTES("\xFF\xD8\xFF")); }},
    {"image/png", [](Bytes b) { return at(b, 0, BYTES("\x89PNG\r\n\x1A\n")); }},
    {"image/gif", [](Bytes b) { return at(b, 0, "GIF87a") || at(b, 0, "GIF89a"); }},
    {"image/webp", [](Bytes b) { return riff(b, "WEBP"); }},
    {"image/x-canon-cr2", [](Bytes b) { return (at(b, 0, BYTES("II*\0")) || at(b, 0, BYTES("MM\0*"))) && at(b, 8, "CR"); }},
    {"image/tiff", [](Bytes b) { return at(b, 0, BYTES("II*\0")) || at(b, 0, BYTES("MM\0*")); }},
    {"image/bmp", [](Bytes b) { return at(b, 0, "BM") && b.size() >= 14; }},
    {"image/vnd.ms-photo", [](Bytes b) { return at(b, 0, BYTES("II\xBC")); }},
    {"image/vnd.adobe.photoshop", [](Bytes b) { return at(b, 0, "8BPS"); }},
    {"image/vnd.microsoft.icon", [](Bytes b) { return at(b, 0, BYTES("\0\0\1\0")); }},
    {"image/x-icon", [](Bytes b) { return at(b, 0, BYTES("\0\0\2\0")); }},
    {"image/avif", [](Bytes b) { return brand(b, {"avif", "avis"}); }},
    {"image/heif", [](Bytes b) { return brand(b, {"heic", "heix", "hevc", "hevx", "mif1", "msf1"}); }},
    {"image/jxl", [](Bytes b) { return at(b, 0, BYTES("\xFF\x0A")) || at(b, 0, BYTES("\0\0\0\x0CJXL \r\n\x87\n")); }},
    {"image/qoi", [](Bytes b) { return at(b, 0, "qoif"); }},
    {"image/openraster", [](Bytes b) { return at(b, 0, BYTES("PK\3\4")) && at(b, 30, "mimetypeimage/openraster"); }},
    // video
    {"video/x-m4v", [](Bytes b) { return brand(b, {"M4V "}); }},
    {"video/quicktime", [](Bytes b) { return brand(b, {"qt  "}) || at(b, 4, "moov"); }},
    {"audio/m4a", [](Bytes b) { return brand(b, {"M4A "}); }},
    {"video/3gpp", [](Bytes b) { return brand(b, {"3gp"}); }},
    {"video/mp4", [](Bytes b) { return brand(b, {"isom", "iso2", "iso5", "mp41", "mp42", "avc1", "dash", "MSNV", "F4V ", "NDAS"}); }},
    {"video/webm", [](Bytes b) { return at(b, 0, BYTES("\x1A\x45\xDF\xA3")) && b.substr(0, 64).find("webm") != Bytes::npos; }},
    {"video/x-matroska", [](Bytes b) { return at(b, 0, BYTES("\x1A\x45\xDF\xA3")); }},
    {"video/x-msvideo", [](Bytes b) { return riff(b, "AVI "); }},
    {"video/x-ms-wmv", [](Bytes b) { return at(b, 0, BYTES("\x30\x26\xB2\x75\x8E\x66\xCF\x11")); }},
    {"video/x-flv", [](Bytes b) { return at(b, 0, BYTES("FLV\x01")); }},
    {"video/mpeg", [](Bytes b) { return at(b, 0, BYTES("\0\0\1\xBA")) || at(b, 0, BYTES("\0\0\1\xB3")); }},
    // audio
    {"audio/midi", [](Bytes b) { return at(b, 0, "MThd"); }},
    {"audio/mpeg", [](Bytes b) { return at(b, 0, "ID3") || at(b, 0, BYTES("\xFF\xFB")) || at(b, 0, BYTES("\xFF\xF3")) || at(b, 0, BYTES("\xFF\xF2")); }},
    {"audio/opus", [](Bytes b) { return at(b, 0, "OggS") && at(b, 28, "OpusHead"); }},
    {"audio/ogg", [](Bytes b) { return at(b, 0, "OggS"); }},
    {"audio/x-flac", [](Bytes b) { return at(b, 0, "fLaC"); }},
    {"audio/x-wav", [](Bytes b) { return riff(b, "WAVE"); }},
    {"audio/amr", [](Bytes b) { return at(b, 0, "#!AMR"); }},
    {"audio/aiff", [](Bytes b) { return at(b, 0, "FORM") && at(b, 8, "AIFF"); }},
    {"audio/x-dsf", [](Bytes b) { return at(b, 0, "DSD "); }},
    {"audio/aac", [](Bytes b) { return at(b, 0, BYTES("\xFF\xF1")) || at(b, 0, BYTES("\xFF\xF9")); }},
    // fonts
    {"application/font-woff", [](Bytes b) { return at(b, 0, "wOFF"); }},
    {"application/font-woff", [](Bytes b) { return at(b, 0, "wOF2"); }},
    {"application/font-sfnt", [](Bytes b) { return at(b, 0, BYTES("\0\1\0\0\0")); }},
    {"application/font-sfnt", [](Bytes b) { return at(b, 0, "OTTO"); }},
    // archives
    {"application/epub+zip", [](Bytes b) { return at(b, 0, BYTES("PK\3\4")) && at(b, 30, "mimetypeapplication/epub+zip"); }},
    {"application/zip", [](Bytes b) { return at(b, 0, BYTES("PK\3\4")) || at(b, 0, BYTES("PK\5\6")) || at(b, 0, BYTES("PK\7\x08")); }},
    {"application/x-tar", [](Bytes b) { return at(b, 257, "ustar"); }},
    {"application/vnd.rar", [](Bytes b) { return at(b, 0, BYTES("Rar!\x1A\x07")); }},
    {"application/gzip", [](Bytes b) { return at(b, 0, BYTES("\x1F\x8B\x08")); }},
    {"application/x-bzip2", [](Bytes b) { return at(b, 0, "BZh"); }},
    {"application/x-7z-compressed", [](Bytes b) { return at(b, 0, BYTES("7z\xBC\xAF\x27\x1C")); }},
    {"application/x-xz", [](Bytes b) { return at(b, 0, BYTES("\xFD" "7zXZ\0")); }},
    {"application/zstd", [](Bytes b) { return at(b, 0, BYTES("\x28\xB5\x2F\xFD")); }},
    {"application/lz4", [](Bytes b) { return at(b, 0, BYTES("\x04\x22\x4D\x18")); }},
    {"application/x-lzip", [](Bytes b) { return at(b, 0, "LZIP"); }},
    {"application/vnd.ms-cab-compressed", [](Bytes b) { return at(b, 0, "MSCF") || at(b, 0, "ISc("); }},
    {"application/x-rpm", [](Bytes b) { return at(b, 0, BYTES("\xED\xAB\xEE\xDB")); }},
    {"application/vnd.debian.binary-package", [](Bytes b) { return at(b, 0, "!<arch>\ndebian-binary"); }},
    {"application/x-unix-archive", [](Bytes b) { return at(b, 0, "!<arch>\n"); }},
    {"application/x-compress", [](Bytes b) { return at(b, 0, BYTES("\x1F\x9D")) || at(b, 0, BYTES("\x1F\xA0")); }},
    {"application/x-shockwave-flash", [](Bytes b) { return at(b, 0, "FWS") || at(b, 0, "CWS") || at(b, 0, "ZWS"); }},
    {"application/vnd.sqlite3", [](Bytes b) { return at(b, 0, BYTES("SQLite format 3\0")); }},
    {"application/x-nintendo-nes-rom", [](Bytes b) { return at(b, 0, BYTES("NES\x1A")); }},
    {"application/x-google-chrome-extension", [](Bytes b) { return at(b, 0, "Cr24"); }},
    {"application/dicom", [](Bytes b) { return at(b, 128, "DICM"); }},
    {"application/x-apple-diskimage", [](Bytes b) { return at(b, 0, BYTES("\x78\x01\x73\x0D\x62\x62\x60")); }},
    {"application/vnd.ms-htmlhelp", [](Bytes b) { return at(b, 0, "ITSF"); }},
    {"application/x-virtualbox-vdi", [](Bytes b) { return at(b, 64, BYTES("\x7F\x10\xDA\xBE")); }},
    {"application/x-iso9660-image", [](Bytes b) { return at(b, 0x8001, "CD001"); }},
    // documents
    {"application/pdf", [](Bytes b) { return at(b, 0, "%PDF-"); }},
    {"application/rtf", [](Bytes b) { return at(b, 0, "{\\rtf"); }},
    {"application/postscript", [](Bytes b) { return at(b, 0, "%!PS"); }},
    {"application/x-ole-storage", [](Bytes b) { return at(b, 0, BYTES("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")); }},
    {"application/vnd.ms-outlook", [](Bytes b) { return at(b, 0, BYTES("!BDN")); }},
    {"application/x-mobipocket-ebook", [](Bytes b) { return at(b, 60, "BOOKMOBI"); }},
    {"application/x-djvu", [](Bytes b) { return at(b, 0, "AT&TFORM") && at(b, 12, "DJV"); }},
    // executables and bytecode
    {"application/wasm", [](Bytes b) { return at(b, 0, BYTES("\0asm")); }},
    {"application/x-executable", [](Bytes b) { return at(b, 0, BYTES("\x7F" "ELF")); }},
    {"application/vnd.microsoft.portable-executable", [](Bytes b) { return at(b, 0, "MZ"); }},
    {"application/java-vm", [](Bytes b) { return at(b, 0, BYTES("\xCA\xFE\xBA\xBE\0\0\0")) && b.size() > 7 && static_cast<unsigned char>(b[7]) >= 0x2D; }},
    {"application/x-mach-binary", [](Bytes b) {
       // Covers the 32-bit and 64-bit magic numbers in both byte orders, then the
       // multi-architecture header. That last one, CA FE BA BE, also opens Java class files, so
       // the Java row stands earlier and claims content whose bytes 4 to 6 are zero and whose byte
       // 7 is at least 0x2D. A class file with 0x34 there stops at that row; a binary with two
       // architectures has 2 there and reaches this one.
       return at(b, 0, BYTES("\xFE\xED\xFA\xCE")) || at(b, 0, BYTES("\xCE\xFA\xED\xFE")) ||
              at(b, 0, BYTES("\xFE\xED\xFA\xCF")) || at(b, 0, BYTES("\xCF\xFA\xED\xFE")) ||
              at(b, 0, BYTES("\xCA\xFE\xBA\xBE"));
     }},
    {"application/vnd.android.dex", [](Bytes b) { return at(b, 0, "dex\n") && b.size() > 36; }},
    {"application/vnd.android.dey", [](Bytes b) { return at(b, 0, "dey\n") && b.size() > 100; }},
    {"application/x-lua-bytecode", [](Bytes b) { return at(b, 0, BYTES("\x1BLua")); }},
    {"application/x-msdownload", [](Bytes b) { return at(b, 0, BYTES("\x4C\0\0\0\x01\x14\x02\0")); }},
    {"application/x-bittorrent", [](Bytes b) { return at(b, 0, "d8:announce"); }},
    {"application/x-pcap", [](Bytes b) { return at(b, 0, BYTES("\xD4\xC3\xB2\xA1")) || at(b, 0, BYTES("\xA1\xB2\xC3\xD4")); }},
    // text: byte-order marks announce plain text, which never settles the type
    {"text/plain", [](Bytes b) { return at(b, 0, BYTES("\xEF\xBB\xBF")) || at(b, 0, BYTES("\xFE\xFF")) || at(b, 0, BYTES("\xFF\xFE")); }},
    {"text/html", html},
    {"text/xml", xml},
    {"text/x-shellscript", [](Bytes b) { return at(b, 0, "#!"); }},
};

#undef BYTES

// Pairs an extension, written in lower case and without its dot, with the type to answer.
struct Extension {
  std::string_view ext, type;
};

// The comparison is exact, so "JS" does not find the "js" row. Entries are unique, which makes
// their order free.
constexpr Extension kExtensions[] = {
    {"js", "text/javascript"},     {"mjs", "text/javascript"},
    {"css", "text/css"},           {"less", "text/css"},
    {"sass", "text/css"},          {"styl", "text/css"},
    {"csv", "text/csv"},           {"html", "text/html"},
    {"ico", "image/vnd.microsoft.icon"},
    {"json", "application/json"},  {"jsonld", "application/ld+json"},
    {"mp4", "video/mp4"},          {"bin", "application/octet-stream"},
    {"rtf", "application/rtf"},    {"svg", "image/svg+xml"},
    {"txt", "text/plain"},
};

}  // namespace

// Tries the rows in order and returns the first hit. EPUB shows why order counts: it begins with
// the ZIP signature, so its row has to precede the general ZIP one. Empty content matches nothing
// and gives an empty view.
std::string_view typeFromSignature(std::string_view bytes) {
  for (const Signature& s : kSignatures)
    if (s.matches(bytes)) return s.type;
  return {};
}

std::string_view typeFromExtension(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  // Only the last dot counts: "app.min.js" gives "js". A dot in a directory counts too, so
  // "v1.2/page" gives "2/page", which is in no row. A trailing dot gives an empty extension.
  const std::string_view ext = dot == std::string_view::npos ? path : path.substr(dot + 1);
  for (const Extension& e : kExtensions)
    if (e.ext == ext) return e.type;
  // An unknown or absent extension is answered as a page, so a route such as "/settings" comes
  // back as HTML.
  return "text/html";
}

std::string_view contentTypeFor(std::string_view bytes, std::string_view path) {
  // SVG is XML text, so content opening with "<?xml" would be sniffed as text/xml; skipping the
  // signatures lets the extension row give image/svg+xml. The test is case-sensitive.
  if (!path.ends_with(".svg")) {
    const std::string_view sniffed = typeFromSignature(bytes);
    // A signature outranks the extension: PNG bytes under "/logo.txt" are answered as image/png. A
    // byte-order mark stops the scan at text/plain before the HTML row is tried, so that result is
    // dropped and "/index.html" still gets text/html from its extension.
    if (!sniffed.empty() && sniffed != "text/plain") return sniffed;
  }
  return typeFromExtension(path);
}

}  // namespace zendrava
