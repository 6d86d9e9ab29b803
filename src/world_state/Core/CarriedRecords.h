#pragma once
// Saved items the content pack no longer names, kept while the pack is not whole.
//
// Supports: adding to a fresh snapshot every saved room, service place, service point, content item,
// bonus item, sector and block whose id the snapshot lacks, unchanged.
// Does not support: a whole pack (there the saved items without a configuration are dropped, as the
// record rule says; the caller does not call this then).

#include "saving/Records/WorldRecords.h"

namespace Game::Core::World {

void CarryUnconfigured(const Data::WorldStateData& saved, Data::WorldStateData& fresh);

} // namespace Game::Core::World
