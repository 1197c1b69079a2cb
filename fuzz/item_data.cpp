// The item data JSON (the shipped catalog and the remote "data_item"), with the colour strings its
// items carry.
#include "doll/ItemDataJson.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    std::string error;
    const auto categories = SimpleDoll::Tool::ParseItemDataJson(fuzz::Text(data, size), &error);
    if (!categories)
        return 0;
    for (const auto& category : *categories) {
        if (!category)
            continue;
        for (const auto& item : category->listItem) {
            if (!item)
                continue;
            (void)item->GetSkinName();
            (void)item->GetColorMain();
            for (const std::string& colour : item->colorData)
                (void)SimpleDoll::Tool::ParseColorString(colour);
        }
    }
    return 0;
}
