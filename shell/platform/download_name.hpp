// Where a page-started download is saved: the suggested name reduced to a plain file name and
// numbered so that no existing file is ever overwritten. Pure, so it is tested without a window.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zendrava::platform {

// The last path component of a suggested name, without control characters, without the leading
// dots or spaces that would hide it or make it "." / "..", and without trailing dots and spaces.
// An empty result becomes "download". Long names are cut (at a character boundary, keeping the
// extension) so that the numbered form still fits a file system's 255-byte name limit.
std::string plainFileName(std::string_view suggested);

// "name.json" with n = 2 gives "name (2).json"; a name without extension gets the number at its
// end ("notes (1)"). A leading dot never counts as an extension separator.
std::string numberedFileName(std::string_view name, unsigned n);

// The first of name, "name (1)", "name (2)", … that `taken` says is free.
std::string freeFileName(std::string_view name, const std::function<bool(const std::string&)>& taken);

}  // namespace zendrava::platform
