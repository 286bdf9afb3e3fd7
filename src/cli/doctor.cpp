/*
 * Runs the readiness checks once, prints each to stdout as it goes and folds their statuses into
 * one exit status. The JSON form keeps the stable check names, while the text form swaps them for
 * translated labels.
 */
#include "cli/doctor.h"

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_translate.h"
#include "cli/options.h"
#include "cli/printable.h"
#include "tools/choice/readiness.h"

namespace tw::cli {
namespace {

// What a person reads for a check's stable name.
const char* CheckLabel(const std::string& check) {
  if (check == "tool") return Tc("downloader tool");
  if (check == "js-runtime") return Tc("JavaScript runtime");
  if (check == "converter") return Tc("converter");
  if (check == "cookies") return Tc("cookies");
  if (check == "impersonation") return Tc("browser impersonation");
  if (check == "browser-cookies") return Tc("browser cookies");
  if (check == "helper") return Tc("tool helper");
  // A name without a label is shown as it stands. The pointer then belongs to `check`, so it is
  // good only while the caller's string lives.
  return check.c_str();
}

const char* StatusLabel(CheckStatus status) {
  switch (status) {
    case CheckStatus::kOk: return Tc("ok");
    case CheckStatus::kWarn: return Tc("warning");
    case CheckStatus::kFail: return Tc("failed");
  }
  return "";
}

}  // namespace

int RunDoctor(bool json) {
  const std::vector<ReadinessCheck> checks = CheckReadiness();
  bool allOk = true;
  for (const ReadinessCheck& check : checks) {
    // A warning counts like a failure: ok, warn, ok ends in kExitSomeFailed. Later checks are
    // still printed.
    allOk = allOk && check.status == CheckStatus::kOk;
    std::string line;
    if (json) {
      // The status name goes between the quotes unescaped, so it must never hold a character that
      // JSON escapes.
      line = "{\"check\":" + JsonString(check.check) + ",\"status\":\"" +
             CheckStatusName(check.status) + "\",\"detail\":" + JsonString(check.detail) +
             ",\"fix\":" + JsonString(check.fix) + "}\n";
    } else {
      // Paths and the programs' own words come from outside: they never steer the terminal.
      line = std::string(CheckLabel(check.check)) + ": " + StatusLabel(check.status) + ": " +
             PrintableText(check.detail) + "\n";
      if (!check.fix.empty())
        line += "  " + std::string(Tc("fix:")) + " " + PrintableText(check.fix) + "\n";
    }
    std::fputs(line.c_str(), stdout);
  }
  std::fflush(stdout);
  return allOk ? kExitAllDone : kExitSomeFailed;
}

}  // namespace tw::cli
