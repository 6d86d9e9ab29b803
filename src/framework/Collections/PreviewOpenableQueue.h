#pragma once
// Shows the previews of newly opened things one after another, in the order they were added.
//
// Supports: Add (the first entry is shown at once); the head waits for its openable to change (either
// way) and then gives way to the next; an entry whose openable is already open when it reaches the
// head is skipped.
// Does not support: owning the entries (each must outlive its time in the queue); cancelling.

#include "framework/Common/IOpenable.h"
#include "framework/Events/Event.h"

#include <deque>

namespace Vorn::Common::Preview {

class IPreviewOpenable {
public:
    virtual ~IPreviewOpenable() = default;
    virtual IOpenable& Openable() = 0;
    virtual void Preview() = 0;
};

struct PreviewQueueData {
    IPreviewOpenable* Preview = nullptr;
    IOpenable* Openable = nullptr;
};

class PreviewOpenableQueue final {
public:
    PreviewOpenableQueue() = default;
    PreviewOpenableQueue(const PreviewOpenableQueue&) = delete;
    PreviewOpenableQueue& operator=(const PreviewOpenableQueue&) = delete;

    void Add(IPreviewOpenable& previewOpenable);
    int Count() const { return static_cast<int>(_queue.size()); }

private:
    void ShowHead();
    void DropHead();

    std::deque<PreviewQueueData> _queue;
    Vorn::ScopedConnection _headConnection;
};

} // namespace Vorn::Common::Preview
