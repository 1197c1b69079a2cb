/*
 * Searches a batch for a NaN before a store applies it, stopping at the first one found.
 */
#include "platform/PreferenceStore.h"

#include <cmath>

#include <spdlog/spdlog.h>

namespace platform {

bool CheckBatch(std::span<const PreferenceChange> changes) {
    for (const PreferenceChange& change : changes) {
        // Deletions and values that are not floats give null here and pass.
        const float* f = change.value ? std::get_if<float>(&*change.value) : nullptr;
        if (f && std::isnan(*f)) {
            spdlog::warn("preferences: refusing a batch of {} changes: NaN for key {:?}", changes.size(),
                         change.key);
            return false;
        }
    }
    return true;
}

}  // namespace platform
