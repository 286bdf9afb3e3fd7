#pragma once
// Where things live on disk. The two process-wide folder texts are set once by the front end
// (the single-download page, the CLI, a test) before any worker runs, and never destroyed, so a
// worker still running at exit never reads freed memory.

#include <string>

namespace tw {

// Folder of the running executable, no trailing slash. Tools and the updater live here.
inline std::string& g_strAppDir = *new std::string;
// The user's local application-data folder ($XDG_DATA_HOME or ~/.local/share), no trailing slash.
inline std::string& g_strLocalAppData = *new std::string;

// Full path of the running executable (/proc/self/exe), empty when it cannot be read.
std::string ExecutablePath();
// Folder of ExecutablePath().
std::string ProgramFolder();
// $XDG_DATA_HOME, else $HOME/.local/share.
std::string LocalAppDataFolder();
// $XDG_CONFIG_HOME/tarnwick, else $HOME/.config/tarnwick. Not created here.
std::string ConfigFolder();
// $XDG_CACHE_HOME/tarnwick, else $HOME/.cache/tarnwick: what may be lost at any time. Not created
// here.
std::string CacheFolder();
// `xdg-user-dir VIDEOS` when it names a folder other than $HOME, else $HOME/Videos.
std::string VideosFolder();
// Fills g_strAppDir and g_strLocalAppData from the two functions above.
void InitProcessFolders();

// `path` taken from the current working folder when it is relative; absolute paths and the empty
// text come back unchanged. Nothing is resolved or checked on disk.
std::string AbsolutePath(const std::string& path);

// A save folder as the window keeps it: absolute, so a job restored later lands where it was
// meant to whatever folder the window was started in. A relative one, as typed, is taken from
// the home folder ("Clips" is $HOME/Clips, "~" and "~/Clips" say the same); absolute paths and
// the empty text come back unchanged. Nothing is resolved or checked on disk.
std::string FolderAgainstHome(const std::string& folder);

bool FileExists(const std::string& path);       // any kind of file
bool DirectoryExists(const std::string& path);  // a folder (following links)
// The file's size, change time (ctime: any write, rename or chmod moves it, and no program can set
// it back) and inode as one text, which changes when the file is rewritten or replaced; empty
// when there is no such file.
std::string FileStamp(const std::string& path);

// Flushes a folder's entries to disk, so a file just renamed into it survives a crash; false
// when the folder cannot be opened or synced.
bool SyncFolder(const std::string& folder);

// Adds the owner's execute permission (fetched and unpacked programs arrive without it).
void MakeExecutable(const std::string& path);

}  // namespace tw
