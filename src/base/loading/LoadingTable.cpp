/*
 * Keeps the older scenes' optional table as per-run state.
 */
#include "base/loading/LoadingTable.h"

#include "base/Run.h"

std::optional<base::LoadingTable>& G::scene_loading() {
    return base::perRun<std::optional<base::LoadingTable>>();
}
