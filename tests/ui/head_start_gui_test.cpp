// The start's helper thread never holds up a start that ends early (a second start hands its
// addresses over and leaves before the window), with or without its Qt part.

#include "app/head_start.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(HeadStart, EndsWithTheStartWhereverThatStops) {
  { HeadStart beforeQt; }
  {
    HeadStart joinedBeforeQt;
    joinedBeforeQt.Join();
    joinedBeforeQt.QtReady();  // too late: nothing runs, nothing waits
    joinedBeforeQt.Join();
  }
  {
    HeadStart withQt;
    withQt.QtReady();
  }
  // A hang above is the failure; ctest's timeout ends it.
  SUCCEED();
}

}  // namespace
}  // namespace tw
