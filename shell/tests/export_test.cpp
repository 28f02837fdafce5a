// The embedded set against the folder it was packed from.
#include <gtest/gtest.h>

#include <set>

#include "core/assets.hpp"
#include "site_export.hpp"

namespace zendrava {
namespace {

using namespace std::string_literals;
using test::exportedFiles;

TEST(EmbeddedSet, EveryExportedPathIsFoundWithItsBytes) {
  const AssetProvider assets(embeddedAssetSet());
  // Equal counts, together with the loop finding every exported key, leave no room for an entry in
  // the set that the export lacks.
  ASSERT_EQ(assets.files().size(), exportedFiles().size());
  for (const auto& [key, bytes] : exportedFiles()) {
    const std::optional<std::string> got = assets.get(key);
    ASSERT_TRUE(got.has_value()) << key;
    EXPECT_EQ(*got, bytes) << key;
  }
}

TEST(EmbeddedSet, AbsentAndNulBearingPathsAreNotFound) {
  const AssetProvider assets(embeddedAssetSet());
  // The s suffix keeps embedded NULs as part of each key; as a plain C string, "\0/index.html"
  // would shrink to "". Case, the leading slash and a trailing slash all count in the comparison.
  for (const std::string& key : {"/index.htm"s, "index.html"s, "/INDEX.HTML"s, "/index.html/"s, ""s, "/"s,
                                  "/index.html\0"s, "/index\0.html"s, "\0/index.html"s, "/index.html\0x"s})
    EXPECT_FALSE(assets.get(key).has_value()) << key;
  // A key whose prefix up to a NUL names a file must not find it (no C-string comparison).
  for (const auto& [key, bytes] : exportedFiles()) EXPECT_EQ(assets.set().files.find(key + "\0"s + "x"), nullptr);
}

TEST(EmbeddedSet, IdenticalContentsShareOneStream) {
  std::set<std::string> distinct;
  for (const auto& [key, bytes] : exportedFiles()) distinct.insert(bytes);
  std::set<const std::uint8_t*> streams;
  // Sharing is judged by address: two files with equal bytes must point at the same compressed
  // data, so one stream stored twice would make this set larger than the set of distinct contents.
  for (const StoredFile& f : AssetProvider(embeddedAssetSet()).files()) streams.insert(f.brotli.data());
  EXPECT_EQ(streams.size(), distinct.size());
}

TEST(EmbeddedSet, IterationIsInSlotOrder) {
  const AssetSet& set = embeddedAssetSet();
  for (std::size_t slot = 0; slot < set.files.entries.size(); ++slot) {
    const StoredFile& f = set.files.entries[slot];
    // The slot is recomputed from the path with the stored key and displacements, so an entry
    // moved to another index fails here.
    EXPECT_EQ(phfSlot(phfHashes(set.files.key, f.path), set.files.displacements,
                      static_cast<std::uint32_t>(set.files.entries.size())),
              slot)
        << f.path;
  }
  // One displacement serves up to five entries, rounded up: 5 entries need (5 + 4) / 5 = 1, 6 need
  // 2.
  EXPECT_EQ(set.files.displacements.size(), (set.files.entries.size() + 4) / 5);
}

TEST(EmbeddedSet, HashListsComeFromTheExport) {
  const AssetProvider assets(embeddedAssetSet());
  const std::vector<std::string> common = test::commonHashesOfExport();
  ASSERT_EQ(assets.set().commonHashes.size(), common.size());
  for (std::size_t i = 0; i < common.size(); ++i) {
    EXPECT_EQ(assets.set().commonHashes[i].value, common[i]);
    // Two quotes, the seven characters of "sha256-" and 44 of padded Base64 for 32 bytes make 53.
    EXPECT_EQ(assets.set().commonHashes[i].value.size(), 53u);
  }
  std::size_t pages = 0;
  for (const auto& [key, bytes] : exportedFiles()) {
    if (!key.ends_with(".html")) continue;
    ++pages;
    // Order matters: the common hashes come first, then the page's own inline scripts as they were
    // extracted. A page without inline scripts expects the common list alone.
    std::vector<std::string> expected = common;
    for (const std::string& s : test::inlineScriptTexts(bytes)) expected.push_back(test::cspHash(s));
    std::vector<std::string> got;
    for (const ScriptHash& h : assets.scriptHashes(key)) {
      EXPECT_EQ(h.kind, HashKind::Script);
      got.emplace_back(h.value);
    }
    EXPECT_EQ(got, expected) << key;
  }
  EXPECT_EQ(assets.set().pages.entries.size(), pages);
  // A path that is no page gets the common list alone.
  EXPECT_EQ(assets.scriptHashes("/index.txt").size(), common.size());
  EXPECT_EQ(assets.scriptHashes("/nope.html").size(), common.size());
}

}  // namespace
}  // namespace zendrava
