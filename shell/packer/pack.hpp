// Turns the exported site into an asset set: streams, tables, hash lists, generated C++.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.hpp"
#include "packer/phf_builder.hpp"

namespace zendrava::packer {

struct PackedPage {
  std::string path;
  std::vector<std::string> hashes;  // one per inline script, in document order
};

struct PackedSet {
  std::vector<std::string> paths;        // "/index.html", in walk order
  std::vector<std::size_t> streamOf;     // stream index of each path
  std::vector<std::string> streams;      // distinct contents, Brotli-compressed
  std::size_t uncompressedBytes = 0;
  std::vector<std::string> commonHashes; // one per .js file, in walk order
  std::vector<PackedPage> pages;         // every .html file
  PhfLayout fileTable, pageTable;
};

// "'sha256-<Base64 with padding>'" of the bytes.
std::string sha256Source(std::string_view bytes);

// Reads every regular file under `root` into a packed set.
Result<PackedSet> packSite(const std::filesystem::path& root);

// Generated sources by file name: "assets_set.cpp" and `shards` files "assets_streams_N.cpp".
std::vector<std::pair<std::string, std::string>> generatedSources(const PackedSet& set, int shards);

}  // namespace zendrava::packer
