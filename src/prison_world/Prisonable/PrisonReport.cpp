/*
 * Builds a JSON snapshot by walking the sectors, blocks and cells of the Prison found in the
 * runtime, without changing any of them. Prisoner numbers are counted from the blocks' own
 * prisoner lists, while VisitorCount and Places are counters kept by the sectors and cells, so a
 * reader can compare the two.
 */
#include "prison_world/Prisonable/PrisonReport.h"

#include "engine/core/Runtime.h"
#include "movement/Visitors/Prisoner.h"
#include "prison_world/Prisonable/Arrival/PrisonAdmission.h"
#include "prison_world/Prisonable/Cells/PrisonCell.h"
#include "prison_world/Prisonable/Cells/PrisonCells.h"
#include "prison_world/Prisonable/Prison.h"
#include "prison_world/Prisonable/PrisonBlock.h"
#include "prison_world/Prisonable/PrisonSector.h"

namespace Game::GameWorld::Prisonable {

nlohmann::ordered_json DescribePrison(const Engine::Runtime& runtime) {
    const Prison* prison = runtime.FindObjectOfType<Prison>();
    if (prison == nullptr) {
        // This converts to a JSON null, not to an empty object.
        return nullptr;
    }
    nlohmann::ordered_json report;
    const auto* admission = runtime.FindObjectOfType<Arrival::PrisonAdmission>();
    // A scene without an admission gives 0, the same as an admission with nobody in it.
    report["Admission"] = admission != nullptr ? admission->VisitorCount() : 0;
    report["FreePlaces"] = prison->GetFreePlaces();
    nlohmann::ordered_json sectors = nlohmann::ordered_json::array();
    for (const PrisonSector* sector : prison->Sectors()) {
        nlohmann::ordered_json s;
        s["Id"] = sector->Id();
        s["VisitorCount"] = sector->VisitorCount();
        int sectorPrisoners = 0;
        nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
        for (const PrisonBlock* block : sector->Blocks()) {
            nlohmann::ordered_json b;
            b["Id"] = block->Id();
            b["Prisoners"] = block->Prisoners().size();
            sectorPrisoners += static_cast<int>(block->Prisoners().size());
            nlohmann::ordered_json cells = nlohmann::ordered_json::array();
            // A block without a cell group still gets a Cells entry, as an empty array.
            if (block->PrisonCells() != nullptr) {
                for (const Cells::PrisonCell* cell : block->PrisonCells()->Cells()) {
                    int prisoners = 0;
                    // Prisoners are listed per block, so each cell's share is found by matching
                    // CellId. One whose CellId fits no cell counts for the block only: 5 prisoners
                    // with CellIds 1, 1, 2, 2 and an unmatched one show as 5 in the block and 2 in
                    // each cell.
                    for (const auto* p : block->Prisoners()) {
                        prisoners += p->CellId == cell->Id() ? 1 : 0;
                    }
                    cells.push_back({{"Id", cell->Id()},
                                     {"IsOpen", cell->IsOpen()},
                                     {"Places", cell->VisitorCount()},
                                     {"Prisoners", prisoners}});
                }
            }
            b["Cells"] = std::move(cells);
            blocks.push_back(std::move(b));
        }
        s["Prisoners"] = sectorPrisoners;
        s["Blocks"] = std::move(blocks);
        sectors.push_back(std::move(s));
    }
    report["Sectors"] = std::move(sectors);
    return report;
}

} // namespace Game::GameWorld::Prisonable
