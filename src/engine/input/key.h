#pragma once

namespace Ostrel {

enum class Key { Backspace, Enter, Space, S, W };

}  // namespace Ostrel
