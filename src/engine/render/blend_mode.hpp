// How what is drawn combines with what is already there.
#pragma once

namespace tombrelle {

enum class BlendMode { normal, add, multiply };

} // namespace tombrelle
