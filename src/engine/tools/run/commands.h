#pragma once
// The command lines of the outside programs and where each program is found. Every command is an
// argv list: nothing here passes through a shell, so no address or name can change a command.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <string>
#include <vector>

#include "tools/run/options.h"

namespace tw {

// g_strAppDir/unrar when present, else 7zz, 7z or unrar found on PATH; empty when none exists.
// All of them understand "e [-pPASSWORD] -y ARCHIVE".
std::string ExtractorPath();
// `extractor e [-pPASSWORD] -y archive`: the members without their folders into the working
// folder, overwriting. An empty password adds no -p.
std::vector<std::string> UnpackArguments(const std::string& extractor, const std::string& archive,
                                         const std::string& password);

// Writes `address` into a new file `path` with mode 0600, quoted as the tool's configuration
// files are read, for ToolOptions::addressFile. False when the file could not be made or exists.
bool WriteAddressFile(const std::string& path, const std::string& address);

// yt-dlp, else youtube-dl, found on PATH; empty when neither exists.
std::string SystemDownloaderTool();
// The downloader tool asked for the sound track as MP3 in the working folder, named after the
// title. It reads no configuration file but the one options.configFile names (--ignore-config).
// `keepVideo` adds -k; a non-empty `converterFolder` tells the tool where its converter is. The
// address comes last, after "--", so it can never be read as an option.
std::vector<std::string> DownloaderArguments(const std::string& tool, const std::string& address,
                                             bool keepVideo, const std::string& converterFolder);
// The same with the user's tool options. `videoMode` and `videoQuality` (the video list's
// index) matter only with options.followMode. A chosen options.format is what a video-mode run
// downloads, as it is; a music-mode run extracts its sound track as MP3. Extra arguments that do
// not split are left out (the places that take them refuse such a text).
std::vector<std::string> DownloaderArguments(const std::string& tool, const std::string& address,
                                             bool keepVideo, const std::string& converterFolder,
                                             const ToolOptions& options, bool videoMode,
                                             int videoQuality);
// Whether the user's extra arguments choose a format of their own (-f X, -fX, --format X,
// --format=X): a format the tool then cannot find is the user's choice, not the site's change.
bool ChoosesFormat(const std::string& extraArguments);
// The tool asked to describe the address as one JSON document (-J) instead of downloading it,
// with the same configuration, cookies, proxy and JavaScript runtime as a download. A list's
// entries are only named (`isList` adds --flat-playlist), which keeps a long list quick.
std::vector<std::string> FormatListArguments(const std::string& tool, const std::string& address,
                                             const ToolOptions& options, bool isList);

}  // namespace tw
