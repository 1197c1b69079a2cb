/*
 * Keeps the one SdkServices record, built and registered for global reset on first use; the reset
 * swaps in a fresh record with a new, empty queue.
 */
#include "sdk/SdkServices.h"

#include "foundation/GlobalState.h"

namespace TavrickSDK {

std::chrono::system_clock::time_point SdkServices::Now() const {
    return now ? now() : std::chrono::system_clock::now();
}

SdkServices& Sdk() {
    static SdkServices services;
    [[maybe_unused]] static const bool registered =
        RegisterGlobalState("sdk services", [] { Sdk() = SdkServices{}; });
    return services;
}

}  // namespace TavrickSDK
