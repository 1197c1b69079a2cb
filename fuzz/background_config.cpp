// The background configuration the remote value "bg_remote_config" delivers.
#include "fuzz/FuzzSupport.h"
#include "shell/BackgroundConfigJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const CoreUI::BackgroundConfigParse parsed = CoreUI::ParseBackgroundConfigJson(fuzz::Text(data, size));
    if (parsed.status != CoreUI::BackgroundConfigParse::Status::Parsed)
        return 0;
    // What the parse lets through must be plain names: they become file names.
    for (const BackgroundConfigData& entry : parsed.value.data)
        for (const std::string& name : entry.replaceData.itemNames)
            if (!CoreUI::IsPlainItemName(name))
                __builtin_trap();
    return 0;
}
