/*
 * Looks up stored files by key and unpacks their Brotli streams, and gathers the script hashes
 * that a page's policy needs. Each lookup decodes into a new string, so nothing is kept between
 * calls. Decoding errors come back as a failed result, which the lookup turns into an absent file.
 */
#include "core/assets.hpp"

#include <brotli/decode.h>

#include <memory>

namespace zendrava {

namespace {

constexpr std::size_t kPiece = 4096;

struct DecoderDeleter {
  void operator()(BrotliDecoderState* s) const { BrotliDecoderDestroyInstance(s); }
};

}  // namespace

Result<std::string> decodeBrotli(std::span<const std::uint8_t> stream) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return fail("cannot create a Brotli decoder");
  std::string out;
  std::size_t fed = 0;
  unsigned char piece[kPiece];
  const uint8_t* next_in = stream.data();
  std::size_t avail_in = 0;
  for (;;) {
    // New input is taken once the decoder has used up the last piece; a 5000-byte stream goes in
    // as 4096 and then 904 bytes.
    if (avail_in == 0 && fed < stream.size()) {
      const std::size_t n = std::min(kPiece, stream.size() - fed);
      next_in = stream.data() + fed;
      avail_in = n;
      fed += n;
    }
    uint8_t* next_out = piece;
    std::size_t avail_out = kPiece;
    const BrotliDecoderResult r =
        BrotliDecoderDecompressStream(decoder.get(), &avail_in, &next_in, &avail_out, &next_out, nullptr);
    // The output buffer is reused on each turn, so its bytes are saved before the result is looked
    // at: the turn that reports success can also deliver the last of them.
    out.append(reinterpret_cast<const char*>(piece), kPiece - avail_out);
    switch (r) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // Bytes after the end of the stream mean it is not the stream that was stored.
        if (avail_in != 0 || fed != stream.size()) return fail("bytes after the end of the Brotli stream");
        return out;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        break;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        // An empty stream ends here on the first turn, since there is nothing to feed.
        if (fed == stream.size()) return fail("the Brotli stream is cut short");
        break;
      default:
        return fail(BrotliDecoderErrorString(BrotliDecoderGetErrorCode(decoder.get())));
    }
  }
}

std::optional<std::string> AssetProvider::get(std::string_view key) const {
  const StoredFile* file = set_->files.find(key);
  if (file == nullptr) return std::nullopt;
  Result<std::string> bytes = decodeBrotli(file->brotli);
  if (!bytes) return std::nullopt;  // a damaged stream counts as a missing file
  return std::move(bytes).value();
}

std::vector<ScriptHash> AssetProvider::scriptHashes(std::string_view pageKey) const {
  // The common hashes come first; a page without an entry of its own still gets them.
  std::vector<ScriptHash> all(set_->commonHashes.begin(), set_->commonHashes.end());
  if (const PageHashes* page = set_->pages.find(pageKey))
    all.insert(all.end(), page->hashes.begin(), page->hashes.end());
  return all;
}

}  // namespace zendrava
