// The remote configuration values (remote_config.json) and the conversions the game reads them
// through.
#include "fuzz/FuzzSupport.h"
#include "sdk/RemoteConfigService.h"
#include "sdk/local/LocalRemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    std::string error;
    const auto values = TavrickSDK::LocalRemoteConfig::ParseValues(fuzz::Text(data, size), &error);
    if (!values)
        return 0;
    for (const auto& [key, text] : *values) {
        const TavrickSDK::ConfigValue value{text, TavrickSDK::ValueSource::Remote};
        (void)value.DoubleValue();
        (void)value.BooleanValue();
    }
    return 0;
}
