#pragma once
// --history: the desktop program's download list, read without changing anything, one job a
// line (tab-separated: id, state, address, file, reason) or one JSON object a line (--json).

namespace tw::cli {

// Prints the list at the default place; 0, or 1 with the reason on stderr when it cannot be read.
int PrintHistory(bool json);

}  // namespace tw::cli
