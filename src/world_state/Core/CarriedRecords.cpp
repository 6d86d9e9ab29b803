/*
 * Walks a saved and a fresh snapshot side by side, pairing records by id. An unpaired saved record
 * is copied whole, with everything nested in it. In a pair the fresh values win and only the inner
 * lists are merged, by the same rule. A second run with the same input adds nothing.
 */
#include "world_state/Core/CarriedRecords.h"

#include <algorithm>

namespace Game::Core::World {
namespace {

// The pointer goes into the vector, so it is valid only until the next push_back; with duplicate
// ids the first match wins.
template <class Record> Record* FindById(std::vector<Record>& records, int id) {
    const auto it =
        std::find_if(records.begin(), records.end(), [id](const Record& r) { return r.Id == id; });
    return it == records.end() ? nullptr : &*it;
}

// Appends each saved record whose id the fresh list lacks; `nested` carries inside matched pairs.
template <class Record, class Nested>
void CarryById(const std::vector<Record>& saved, std::vector<Record>& fresh, Nested nested) {
    // Saved ids 1, 2, 3 against fresh 1, 3 give 1, 3, 2: carried records go to the end. The search
    // also sees records appended earlier in this loop, so a repeated saved id is not added twice.
    for (const Record& record : saved) {
        if (Record* match = FindById(fresh, record.Id)) {
            nested(record, *match);
        } else {
            fresh.push_back(record);
        }
    }
}

template <class Record> void CarryById(const std::vector<Record>& saved, std::vector<Record>& fresh) {
    // Leaf records have no inner lists, so a matched pair is left as it is.
    CarryById(saved, fresh, [](const Record&, Record&) {});
}

} // namespace

void CarryUnconfigured(const Data::WorldStateData& saved, Data::WorldStateData& fresh) {
    using Rooms::Data::RoomStateData;
    CarryById(saved.Business.Rooms.Content, fresh.Business.Rooms.Content,
              [](const RoomStateData& from, RoomStateData& to) {
                  CarryById(from.Service.Places, to.Service.Places);
                  CarryById(from.Service.Points, to.Service.Points);
                  CarryById(from.Content.Content, to.Content.Content);
                  CarryById(from.BonusContent.Content, to.BonusContent.Content);
              });
    using Prisonable::Data::PrisonSectorStateData;
    CarryById(saved.Business.Prison.Content, fresh.Business.Prison.Content,
              [](const PrisonSectorStateData& from, PrisonSectorStateData& to) {
                  CarryById(from.Content, to.Content);
              });
}

} // namespace Game::Core::World
