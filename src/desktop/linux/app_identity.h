#pragma once
// The name the desktop knows the program by: the desktop entry, the icon, the AppStream file and
// the notifications all carry it. The build passes it in, so the installed file names and the
// running program can never disagree.

#ifndef TARNWICK_APP_ID
#error "the build defines TARNWICK_APP_ID"
#endif

namespace tw {
inline constexpr const char* kAppId = TARNWICK_APP_ID;
}  // namespace tw
