/*
 * Posts typed messages to a fake page, then dispatches what the page recorded into a sink that
 * turns each call into a string. Comparing the list of strings checks handler, arguments and order
 * at once.
 */
#include "net/page_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/web_grab.h"
#include "support/fake_page.h"

namespace tw {
namespace {

// Writes down every call it gets, so a posted message can be compared with what arrives.
class RecordingSink : public IPageMessageSink {
 public:
  void OnGrabEvent(CWebGrab& grabber) override { calls.push_back("grab " + Name(&grabber)); }
  void OnJobProgress(int percent) override {
    calls.push_back("progress " + std::to_string(percent));
  }
  void OnJobFinished(int32_t slot, JobOutcome outcome) override {
    calls.push_back("finished " + std::to_string(slot) + " " +
                    std::to_string(static_cast<int>(outcome)));
  }
  // Compares addresses, so `known` must be set before dispatching; left null, the test's grabber
  // would be written down as "other".
  std::string Name(const CWebGrab* grabber) const { return grabber == known ? "known" : "other"; }

  const CWebGrab* known = nullptr;
  std::vector<std::string> calls;
};

TEST(PageMessages, WhatIsPostedArrivesAtTheTypedHandler) {
  CWebGrab grabber;
  test::FakePage page;
  PostGrabEvent(&page, &grabber);
  PostJobProgress(&page, 0);
  PostJobProgress(&page, 100);
  PostJobFinished(&page, 7, JobOutcome::kDone);
  PostJobFinished(&page, 0, JobOutcome::kFailed);
  PostJobFinished(&page, 29, JobOutcome::kStopped);
  PostJobFinished(&page, 30, JobOutcome::kNotRun);
  page.PostMessage(WM_USER + 1, 5, 6);  // not a page message: passed over

  RecordingSink sink;
  sink.known = &grabber;
  int dispatched = 0;
  for (const PostedMessage& m : page.Messages()) dispatched += DispatchPageMessage(m, sink);
  // Eight messages were posted; the foreign one adds 0 to the sum and must not reach the sink.
  EXPECT_EQ(dispatched, 7);
  // The last number is the outcome's enum value, so renumbering JobOutcome breaks these strings.
  const std::vector<std::string> expected = {"grab known",   "progress 0",   "progress 100",
                                             "finished 7 0", "finished 0 1", "finished 29 2",
                                             "finished 30 3"};
  EXPECT_EQ(sink.calls, expected);
  EXPECT_EQ(GrabberOf(page.Messages()[0]), &grabber);
  // Message 1 is a progress message, which carries no grabber.
  EXPECT_EQ(GrabberOf(page.Messages()[1]), nullptr);
}

}  // namespace
}  // namespace tw
