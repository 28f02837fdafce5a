#include <gtest/gtest.h>

#include "core/content_type.hpp"

namespace zendrava {
namespace {

using namespace std::string_literals;

TEST(ContentType, SignaturesComeFirst) {
  struct Case {
    std::string bytes, path, type;
  };
  const std::string riffWebp = "RIFF\x10\0\0\0WEBPVP8 "s;
  const Case cases[] = {
      {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, "opengraph-image", "image/png"},  // no extension, by content
      {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, "brand/yappu-icon.png", "image/png"},
      {"\xFF\xD8\xFF\xE0\0\x10JFIF"s, "brand/yappu-standing.jpg", "image/jpeg"},
      {riffWebp, "brand/poses/hero.webp", "image/webp"},
      {"\0\0\1\0\3\0"s, "favicon.ico", "image/vnd.microsoft.icon"},
      {"wOF2\0\1\0\0"s, "_next/static/media/a.p.woff2", "application/font-woff"},
      {"wOFF\0\1\0\0"s, "font.woff", "application/font-woff"},
      {"GIF89a\1\0"s, "x.txt", "image/gif"},                               // content beats the extension
      {"%PDF-1.7\n", "doc", "application/pdf"},
      {"PK\3\4\x14\0"s, "a.bin", "application/zip"},
      {"\0asm\1\0\0\0"s, "m.bin", "application/wasm"},
      {"<!DOCTYPE html><html>", "practice", "text/html"},
      {"  \n<!doctype HTML>", "practice", "text/html"},                   // whitespace, any case
      {"<html lang=\"en\">", "x.txt", "text/html"},
      {"<?xml version=\"1.0\"?><urlset/>", "sitemap.xml", "text/xml"},
      {"#!/bin/sh\necho", "run", "text/x-shellscript"},
      // A signature saying "text/plain" (a byte-order mark) does not count: the extension decides.
      {"\xEF\xBB\xBF" "console.log(1)", "a.js", "text/javascript"},
      {"\xEF\xBB\xBF" "hello", "robots", "text/html"},
      // SVG files skip the signatures.
      {"<?xml version=\"1.0\"?><svg/>", "logo.svg", "image/svg+xml"},
      {"\x89PNG\r\n\x1A\n"s, "logo.svg", "image/svg+xml"},
      // Text that only looks like the start of a tag is not HTML.
      {"<htmlx>", "page.txt", "text/plain"},
      {"<p", "page.txt", "text/plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(contentTypeFor(c.bytes, c.path), c.type) << c.path << " " << c.bytes;
}

TEST(ContentType, ExtensionTable) {
  struct Case {
    const char* path;
    const char* type;
  };
  const Case cases[] = {
      {"a.js", "text/javascript"}, {"a.mjs", "text/javascript"}, {"a.css", "text/css"},
      {"a.less", "text/css"}, {"a.sass", "text/css"}, {"a.styl", "text/css"}, {"a.csv", "text/csv"},
      {"a.html", "text/html"}, {"a.ico", "image/vnd.microsoft.icon"}, {"a.json", "application/json"},
      {"a.jsonld", "application/ld+json"}, {"a.mp4", "video/mp4"}, {"a.bin", "application/octet-stream"},
      {"a.rtf", "application/rtf"}, {"a.svg", "image/svg+xml"}, {"a.txt", "text/plain"},
      {"manifest.webmanifest", "text/html"}, {"a.xml", "text/html"}, {"a.JS", "text/html"},
      {"opengraph-image", "text/html"},  // no "." at all: the whole path is the "extension"
      {"dir.v2/file", "text/html"},      // text after the last "." is "v2/file"
      {"", "text/html"},
  };
  for (const Case& c : cases) EXPECT_EQ(typeFromExtension(c.path), c.type) << c.path;
  // Plain text without a signature goes by the extension.
  EXPECT_EQ(contentTypeFor("User-Agent: *\nAllow: /\n", "robots.txt"), "text/plain");
  EXPECT_EQ(contentTypeFor("{\"name\":\"Zendrava\"}", "manifest.webmanifest"), "text/html");
  EXPECT_EQ(contentTypeFor("", "empty.css"), "text/css");
}

}  // namespace
}  // namespace zendrava
