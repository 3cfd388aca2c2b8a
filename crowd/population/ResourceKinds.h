#pragma once
// The kinds of resource a producer hands out, as its genes 10–12 encode them.

namespace crowd {

/// Resource produced by a worker.
enum class TipoResources { a = 0, b = 1, c = 2, d = 3, e = 4, f = 5, g = 6, h = 7 };
/// Resource produced by a merchant.
enum class Resources { a = 0, b = 1, c = 2, d = 3, e = 4, f = 5, g = 6, h = 7 };

}  // namespace crowd
