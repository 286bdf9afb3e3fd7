// The main of every engine test binary: libcurl is set up first, while only this thread runs, as
// the programs do it.
#include <gtest/gtest.h>

#include "platform/http.h"

int main(int argc, char** argv) {
  tw::InitHttp();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
