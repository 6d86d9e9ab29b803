#include "framework/Collections/PreviewOpenableQueue.h"

namespace Vorn::Common::Preview {

void PreviewOpenableQueue::Add(IPreviewOpenable& previewOpenable) {
    _queue.push_back(PreviewQueueData{&previewOpenable, &previewOpenable.Openable()});
    if (_queue.size() == 1) {
        ShowHead();
    }
}

void PreviewOpenableQueue::ShowHead() {
    // A loop rather than recursion, so a long run of already-open entries cannot exhaust the stack.
    while (!_queue.empty()) {
        const PreviewQueueData head = _queue.front();
        if (head.Openable->IsOpen()) {
            _queue.pop_front();
            continue;
        }
        head.Preview->Preview();
        _headConnection = head.Openable->OpenChanged().Subscribe([this](bool) { DropHead(); });
        return;
    }
}

void PreviewOpenableQueue::DropHead() {
    _headConnection.Disconnect();
    if (_queue.empty()) {
        return;
    }
    _queue.pop_front();
    ShowHead();
}

} // namespace Vorn::Common::Preview
