// Finds the inline script elements of an HTML page (those without a source address).
#pragma once

#include <string_view>
#include <vector>

namespace zendrava::packer {

// The text of each <script> element without a "src" attribute, in document order, exactly as
// it stands in the file. Comments are skipped.
std::vector<std::string_view> inlineScripts(std::string_view html);

}  // namespace zendrava::packer
