/*
 * Checks a queue that previews locked things one at a time. The entry at the front is shown and
 * its lock is watched; when the lock opens, the queue drops that entry and moves on to the next
 * one still closed. Entries found open when their turn comes are dropped without a preview. The
 * queue refers to entries owned by the caller and must end its subscription when it is destroyed.
 */
#include "framework/Collections/PreviewOpenableQueue.h"
#include "framework/Common/Openable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Vorn::Common::IOpenable;
using Vorn::Common::Preview::IPreviewOpenable;
using Vorn::Common::Preview::PreviewOpenableQueue;

class Door final : public Vorn::Common::Openable {
public:
    void SetOpen(bool open) { SetIsOpen(open); }
};

// Writes its name to a shared log when previewed. The log is held by reference, so it must outlive
// the entry; the tests declare it first.
class Previewed final : public IPreviewOpenable {
public:
    Previewed(std::string name, std::vector<std::string>& log) : Name(std::move(name)), _log(log) {}
    IOpenable& Openable() override { return Lock; }
    void Preview() override { _log.push_back(Name); }
    std::string Name;
    Door Lock;

private:
    std::vector<std::string>& _log;
};

TEST(PreviewOpenableQueueTest, ShowsOneAtATimeInOrder) {
    std::vector<std::string> log;
    Previewed first("first", log), second("second", log), third("third", log);
    PreviewOpenableQueue queue;
    queue.Add(first);
    queue.Add(second);
    queue.Add(third);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));

    third.Lock.SetOpen(true); // already open when its turn comes: skipped
    first.Lock.SetOpen(true);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    first.Lock.SetOpen(false); // no longer followed
    // Opening third did not remove it, since just the front entry is watched; second and third are
    // both still queued.
    EXPECT_EQ(queue.Count(), 2);

    // second leaves, then third is found open and dropped unseen, so one event empties the queue.
    second.Lock.SetOpen(true);
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));

    Previewed fourth("fourth", log);
    queue.Add(fourth); // an idle queue shows a new entry at once
    EXPECT_EQ(log.back(), "fourth");
}

TEST(PreviewOpenableQueueTest, LongRunsOfOpenEntriesAndAGoneQueueAreSafe) {
    std::vector<std::string> log;
    Previewed head("head", log);
    std::vector<std::unique_ptr<Previewed>> open;
    auto queue = std::make_unique<PreviewOpenableQueue>();
    queue->Add(head);
    // The closed head holds the queue back, so the 100000 open entries pile up behind it and are
    // all dropped in one go when it opens. One nested call per entry could exhaust the stack.
    for (int i = 0; i < 100000; ++i) {
        open.push_back(std::make_unique<Previewed>("open", log));
        open.back()->Lock.SetOpen(true);
        queue->Add(*open.back());
    }
    Previewed last("last", log);
    queue->Add(last);
    head.Lock.SetOpen(true); // skips every open entry without deep recursion
    EXPECT_EQ(log, (std::vector<std::string>{"head", "last"}));

    // last is at the front and being watched, so the queue is destroyed while it holds a live
    // subscription.
    queue.reset();
    last.Lock.SetOpen(true); // the gone queue is not called back
    EXPECT_EQ(last.Lock.OpenChanged().SubscriberCount(), 0u);
}

} // namespace
