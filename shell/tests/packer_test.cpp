#include <gtest/gtest.h>

#include <brotli/encode.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/answer.hpp"
#include "core/assets.hpp"
#include "packer/inline_scripts.hpp"
#include "packer/pack.hpp"
#include "packer/phf_builder.hpp"

namespace zendrava {
namespace {

using packer::buildPhf;
using packer::inlineScripts;

TEST(InlineScripts, OnlyElementsWithoutASourceInDocumentOrder) {
  struct Case {
    const char* html;
    std::vector<std::string_view> scripts;
  };
  const Case cases[] = {
      {"<script>a()</script><script src=\"/x.js\"></script><script>b()</script>", {"a()", "b()"}},
      {"<SCRIPT>up()</SCRIPT>", {"up()"}},
      {"<script type=\"application/ld+json\">{\"@type\":\"Thing\"}</script>", {"{\"@type\":\"Thing\"}"}},
      {"<script data-x=\"a>b\">q()</script>", {"q()"}},                 // ">" inside a quoted value
      {"<script data-src=\"x\">d()</script>", {"d()"}},                 // not a src attribute
      {"<script async src=/a.js></script><script id=\"_R_\">r()</script>", {"r()"}},
      {"<!-- <script>hidden()</script> --><script>shown()</script>", {"shown()"}},
      {"<!--><script>a()</script><!-- b -->", {"a()"}},                 // "<!-->" is a whole comment
      {"<!---><script>a()</script><!-- b -->", {"a()"}},                // so is "<!--->"
      {"<!----><script>a()</script>", {"a()"}},
      {"<!-- x --!><script>a()</script>", {"a()"}},                     // "--!>" ends a comment too
      {"<scripts>no</scripts><noscript>x</noscript>", {}},
      {"<script></script>", {""}},                                     // an empty script still has a hash
      {"<script>\n  keep  whitespace\n</script>", {"\n  keep  whitespace\n"}},
      {"<script>unclosed", {"unclosed"}},
  };
  for (const Case& c : cases) EXPECT_EQ(inlineScripts(c.html), c.scripts) << c.html;
}

TEST(Sha256Source, Base64WithPaddingInQuotes) {
  EXPECT_EQ(packer::sha256Source("abc"), "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
  EXPECT_EQ(packer::sha256Source("").size(), 53u);
}

// A table built from these paths: every one is found in its slot, others are not.
void expectPerfect(const std::vector<std::string>& paths) {
  const auto layout = buildPhf(paths);
  ASSERT_TRUE(layout.ok());
  EXPECT_EQ(layout->displacements.size(), (paths.size() + 4) / 5);
  struct Entry {
    std::string_view path;
  };
  std::vector<Entry> entries;
  for (std::size_t i : layout->slots) entries.push_back({paths[i]});
  const PerfectHashTable<Entry> table{layout->key, layout->displacements, entries};
  for (const std::string& p : paths) {
    const Entry* e = table.find(p);
    ASSERT_NE(e, nullptr) << p;
    EXPECT_EQ(e->path, p);
    EXPECT_EQ(table.find(p + "x"), nullptr);
    EXPECT_EQ(table.find(p + std::string(1, '\0')), nullptr);
  }
}

TEST(PerfectHash, EveryPathLandsInItsOwnSlot) {
  expectPerfect({"/index.html"});
  expectPerfect({"/a", "/b", "/c", "/d", "/e", "/f"});
  std::mt19937 rng(7);
  std::vector<std::string> many;
  for (int i = 0; i < 2000; ++i) many.push_back("/_next/static/chunks/" + std::to_string(rng()) + ".js");
  expectPerfect(many);
}

TEST(PerfectHash, RefusesDuplicatesAndHandlesAnEmptyTable) {
  EXPECT_FALSE(buildPhf({"/a", "/a"}).ok());
  const auto empty = buildPhf({});
  ASSERT_TRUE(empty.ok());
  struct Entry {
    std::string_view path;
  };
  const PerfectHashTable<Entry> table{};
  EXPECT_EQ(table.find("/x"), nullptr);
}

std::string compress(const std::string& text) {
  std::string out(BrotliEncoderMaxCompressedSize(text.size()) + 16, '\0');
  std::size_t size = out.size();
  EXPECT_TRUE(BrotliEncoderCompress(5, 22, BROTLI_MODE_GENERIC, text.size(), reinterpret_cast<const uint8_t*>(text.data()),
                                    &size, reinterpret_cast<uint8_t*>(out.data())));
  out.resize(size);
  return out;
}

std::span<const std::uint8_t> bytesOf(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(Brotli, DecodesInPiecesAndRefusesStreamsThatDoNotEnd) {
  std::mt19937 rng(3);
  std::string big;
  for (int i = 0; i < 300000; ++i) big.push_back(static_cast<char>('a' + rng() % 7));  // many 4 KiB pieces both ways
  const std::string stream = compress(big);
  ASSERT_GT(stream.size(), 8192u);
  EXPECT_EQ(decodeBrotli(bytesOf(stream)).value(), big);
  EXPECT_EQ(decodeBrotli(bytesOf(compress(""))).value(), "");

  EXPECT_FALSE(decodeBrotli(bytesOf(stream.substr(0, stream.size() - 1))).ok());  // truncated
  EXPECT_FALSE(decodeBrotli(bytesOf(stream.substr(0, 5000))).ok());
  EXPECT_FALSE(decodeBrotli(bytesOf(stream + "junk")).ok());                     // bytes after the end
  EXPECT_FALSE(decodeBrotli(bytesOf(std::string(64, '\xFF'))).ok());             // not Brotli
  EXPECT_FALSE(decodeBrotli({}).ok());                                           // no stream at all
}

TEST(Brotli, AFileWhoseStreamIsBrokenIsMissingAndTheNextCandidateAnswers) {
  const std::string home = compress("<!DOCTYPE html><p>home</p>");
  const std::string broken = compress("<!DOCTYPE html><p>practice</p>").substr(0, 10);
  const std::vector<std::string> paths{"/index.html", "/practice.html"};
  const auto layout = buildPhf(paths);
  ASSERT_TRUE(layout.ok());
  std::vector<StoredFile> files;
  for (std::size_t i : layout->slots) files.push_back({paths[i], bytesOf(i == 0 ? home : broken)});
  const AssetSet set{{layout->key, layout->displacements, files}, {}, {}};
  const AssetProvider assets(set);
  EXPECT_FALSE(assets.get("/practice.html").has_value());
  EXPECT_EQ(assets.get("/index.html"), "<!DOCTYPE html><p>home</p>");
  const Answer a = answerRequest(assets, SecurityConfig{}, "zendrava://localhost/practice");
  EXPECT_EQ(a.assetKey, "/index.html");
  EXPECT_EQ(a.body, "<!DOCTYPE html><p>home</p>");
}

std::string readBack(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Brotli, ASetWithoutAHomePageAnswersNotFound) {
  const std::string stream = compress("only");
  const std::vector<std::string> paths{"/a.txt"};
  const auto layout = buildPhf(paths);
  ASSERT_TRUE(layout.ok());
  const StoredFile files[] = {{paths[0], bytesOf(stream)}};
  const AssetSet set{{layout->key, layout->displacements, files}, {}, {}};
  const AssetProvider assets(set);
  EXPECT_EQ(answerRequest(assets, SecurityConfig{}, "zendrava://localhost/a.txt").body, "only");
  const Answer missing = answerRequest(assets, SecurityConfig{}, "zendrava://localhost/b.txt");
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.contentType, "text/plain");
  EXPECT_TRUE(missing.body.empty());
}

class PackSiteTest : public ::testing::Test {
 protected:
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("zv-pack-" + std::to_string(::getpid()));
  void write(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((root / rel).parent_path());
    std::ofstream(root / rel, std::ios::binary) << text;
  }
  void TearDown() override { std::filesystem::remove_all(root); }
};

TEST_F(PackSiteTest, KeysStreamsAndHashListsOfAFolder) {
  write("index.html", "<script>a()</script><script src=\"/x.js\"></script>");
  write("404.html", "same");
  write("_not-found.html", "same");
  write("deep/er/x.js", "x()");
  write("y.js", "y()");
  write("deep/er/x.txt", "1:payload");
  const Result<packer::PackedSet> packed = packer::packSite(root);
  ASSERT_TRUE(packed.ok()) << packed.error().message;
  const packer::PackedSet& set = packed.value();
  EXPECT_EQ(set.paths, (std::vector<std::string>{"/404.html", "/_not-found.html", "/deep/er/x.js", "/deep/er/x.txt",
                                                 "/index.html", "/y.js"}));
  EXPECT_EQ(set.streams.size(), 5u);  // the two identical pages share one stream
  EXPECT_EQ(set.streamOf[0], set.streamOf[1]);
  EXPECT_EQ(set.commonHashes, (std::vector<std::string>{packer::sha256Source("x()"), packer::sha256Source("y()")}));
  ASSERT_EQ(set.pages.size(), 3u);
  EXPECT_EQ(set.pages[2].path, "/index.html");
  EXPECT_EQ(set.pages[2].hashes, std::vector<std::string>{packer::sha256Source("a()")});
  EXPECT_TRUE(set.pages[0].hashes.empty());
  for (std::size_t i = 0; i < set.paths.size(); ++i) {
    const std::string& s = set.streams[set.streamOf[i]];
    const auto decoded = decodeBrotli({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(*decoded, readBack(root / set.paths[i].substr(1))) << set.paths[i];
  }
  // The generated sources name every stream and both tables.
  const auto sources = packer::generatedSources(set, 3);
  ASSERT_EQ(sources.size(), 4u);
  EXPECT_EQ(sources.back().first, "assets_set.cpp");
  EXPECT_TRUE(sources.back().second.starts_with("// Generated by the packer, do not edit."));
  for (std::size_t i = 0; i < set.streams.size(); ++i)
    EXPECT_NE(sources.back().second.find("kStream" + std::to_string(i) + ","), std::string::npos) << i;
}

TEST_F(PackSiteTest, RefusesAFolderWithoutAHomePage) {
  write("about.html", "<p>about</p>");
  const Result<packer::PackedSet> noHome = packer::packSite(root);
  ASSERT_FALSE(noHome.ok());
  EXPECT_NE(noHome.error().message.find("no index.html"), std::string::npos);
  const Result<packer::PackedSet> noFolder = packer::packSite(root / "missing");
  ASSERT_FALSE(noFolder.ok());
  EXPECT_NE(noFolder.error().message.find("not a folder"), std::string::npos);
}

}  // namespace
}  // namespace zendrava
