// Build-time packer: zendrava-packer <exported site folder> <output folder>
// Writes the generated asset-set sources; a file whose text is unchanged is left alone so the
// build does not recompile it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "packer/pack.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int kShards = 8;

bool writeIfChanged(const fs::path& path, const std::string& text) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      if (old.str() == text) return true;
    }
  }
  // A name of this process alone, so two packers never write one temporary file.
  const fs::path tmp = path.string() + ".tmp." + std::to_string(::getpid());
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return false;
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <exported site folder> <output folder>\n", argv[0]);
    return 2;
  }
  zendrava::Result<zendrava::packer::PackedSet> packed = zendrava::packer::packSite(argv[1]);
  if (!packed) {
    std::fprintf(stderr, "packer: %s\n", packed.error().message.c_str());
    return 1;
  }
  const zendrava::packer::PackedSet& set = packed.value();
  std::error_code ec;
  fs::create_directories(argv[2], ec);
  std::size_t stored = 0;
  for (const std::string& s : set.streams) stored += s.size();
  for (const auto& [name, text] : zendrava::packer::generatedSources(set, kShards)) {
    if (!writeIfChanged(fs::path(argv[2]) / name, text)) {
      std::fprintf(stderr, "packer: cannot write %s\n", (fs::path(argv[2]) / name).c_str());
      return 1;
    }
  }
  std::printf("packer: %zu files, %zu streams, %zu script hashes, %zu pages; %zu bytes stored as %zu\n",
              set.paths.size(), set.streams.size(), set.commonHashes.size(), set.pages.size(),
              set.uncompressedBytes, stored);
  return 0;
}
