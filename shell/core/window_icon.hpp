// The default window icon: the mascot on a rounded red square, 32 by 32 RGBA.
#pragma once

#include "core/config.hpp"

namespace zendrava {

WindowIcon defaultWindowIcon();

}  // namespace zendrava
