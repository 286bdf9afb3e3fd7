#pragma once
// The setting most tests of tarnwick-cli run in: user folders and a save folder of the test's
// own, the publisher pointed nowhere, and a PATH of one folder (Bin()) that holds only what the
// test puts there, so a job that would fall back to a tool the test left out fails instead of
// reaching elsewhere. Header-only: the CLI's path is a definition of the test binary.
#ifndef TARNWICK_CLI_PATH
#error "for the test binaries that run tarnwick-cli"
#endif

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "support/cli_runner.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"
#include "support/watch_site.h"

namespace tw::test {

class CliFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SendPublisherNowhere();
    ::mkdir(Bin().c_str(), 0777);
  }

  std::string Bin() const { return m_user.dir() / "bin"; }

  // tarnwick-cli with `args`, PATH set to Bin(); the rest of `call` as given.
  CliResult Run(std::vector<std::string> args, CliCall call = {}) {
    call.program = TARNWICK_CLI_PATH;
    call.args = std::move(args);
    call.env.emplace("PATH", Bin());
    return RunCli(call);
  }

  ScopedUserDirs m_user;
  TempDir m_save;
};

}  // namespace tw::test
