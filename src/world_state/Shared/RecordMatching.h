#pragma once
// Matching saved items to configured ones: the first saved record with the configured id, or the
// all-zero record when there is none.

#include <vector>

namespace Game::Core::World {

template <class Record> Record FindRecord(const std::vector<Record>& records, int id) {
    for (const auto& record : records) {
        if (record.Id == id) {
            return record;
        }
    }
    return Record{};
}

} // namespace Game::Core::World
