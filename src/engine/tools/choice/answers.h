#pragma once
// What outside programs say about themselves (a --version line, the tool's verbose header),
// remembered per program file in memory and on disk, so that a run of a few seconds does not
// spend most of them starting programs to ask what an earlier run already heard. An answer holds
// while each file it is about keeps its size, change time and inode (FileStamp); the cache is
// one small file in CacheFolder(), which may be deleted at any time.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <functional>
#include <string>
#include <vector>

namespace tw {

// The answer to `question` about `files` (the program asked first, then any others the answer
// depends on), from memory or disk while every one of them is unchanged; else `ask()`'s, kept.
// An empty answer (the program did not run, or took too long) is kept in memory only: a
// machine under load must not leave it behind for later runs. With a file missing nothing is
// kept and `ask` runs every time.
std::string RememberedAnswer(const std::string& question, const std::vector<std::string>& files,
                             const std::function<std::string()>& ask);

// The cache's file: CacheFolder()/program-answers.
std::string AnswerCacheFile();

}  // namespace tw
