#pragma once
// Fetching and placing the outside programs: the converter and its probe, the extractor and the
// downloader tool. Code fetched from the publisher's server runs only after its signature checks.
//
// The program folder's copies (extractor, converter, probe, cached tool archive) are shared by
// every job, so everything that fetches or unpacks them runs under one process-wide lock. Each
// downloader run gets a tool folder of its own below g_strLocalAppData/ZedovaRer, so two jobs
// that fall back to the tool at the same time never touch each other's files.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <string>

#include "core/job_table.h"

namespace tw {

// The process-wide grabbers of tool provisioning, built on first use and never destroyed, so the
// page can still take their events after the job that used them has ended.
enum class ToolGrabber { kExtractor, kConverter, kProbe, kToolArchive, kEnsureConverter };
CWebGrab& ToolGrabberFor(ToolGrabber which);

// Makes sure the converter exists (g_strAppDir/ffmpeg/ffmpeg, or one found on PATH).
void EnsureConverter(JobParams* params);
// Path of the converter to run: g_strAppDir/ffmpeg/ffmpeg when present, else `ffmpeg` found on
// PATH, else the program-folder path (which will then fail to start).
std::string ConverterPath();

// Assembles a tool folder for one run and names it in `toolFolder`; 0 when done (whatever the
// fetches and unpacking achieved), -1 when the folder cannot be created (the user has been told).
int PrepareToolFolder(JobParams* params, std::string& toolFolder);
// Removes a run's tool folder with everything in it, and the parent folder once no run uses it.
void RemoveToolFolder(const std::string& toolFolder);

}  // namespace tw
