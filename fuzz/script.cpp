// The --script parser.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "shell/GameScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    std::string error;
    const auto commands = CoreUI::ParseGameScript(std::string(fuzz::Text(data, size)), error);
    if (!commands && error.empty())
        __builtin_trap();  // a refusal always says why
    return 0;
}
