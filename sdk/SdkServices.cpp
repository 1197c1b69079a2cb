#include "sdk/SdkServices.h"

namespace TavrickSDK {

std::chrono::system_clock::time_point SdkServices::Now() const {
    return now ? now() : std::chrono::system_clock::now();
}

SdkServices& Sdk() {
    static SdkServices services;
    return services;
}

}  // namespace TavrickSDK
