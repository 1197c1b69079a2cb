#include "sdk/SdkState.h"

#include "foundation/GlobalState.h"

namespace TavrickSDK {

SdkState& SdkGlobals() {
    static SdkState state;
    [[maybe_unused]] static const bool registered =
        RegisterGlobalState("sdk state", [] { SdkGlobals() = SdkState{}; });
    return state;
}

}  // namespace TavrickSDK
