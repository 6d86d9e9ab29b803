#pragma once
// The full prison at a meal, for the frame benchmarks: a played game's save with every room, block and
// sector open, every unit at level 1 or more and a prisoner in every bed (two per cell), written into a
// data folder. A game started on that folder at 12:30 of its first day loads every prisoner at lunch
// (12:00 to 13:00): the dining hall, its queue and its wait area hold the whole prison, under the
// schedule, not walkers.

#include <string>

namespace Bench {

// Makes the folder (a new temporary one when `folder` is empty) and the save in it; false with the
// reason in `error` when a step fails.
bool MakeMealPrisonSave(std::string& folder, std::string& error);

} // namespace Bench
