// The outfit string, as the doll meets it: a look put on at once (a saved look, a preset) and the
// stored outfit read back. The doll is the small test doll with its matching catalog.
#include <memory>

#include "foundation/DataBaseManager.h"
#include "foundation/Extensions.h"
#include "fuzz/FuzzSupport.h"
#include "tests/doll/DollFixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static auto* fixture = [] {
        auto* f = new dolltest::Fixture();
        f->Steps(1);  // the doll starts
        return f;
    }();
    Extensions::Rng().seed(1);  // the random outfit repeats, so an input does the same every run
    const std::string outfit(fuzz::Text(data, size));
    fixture->doll->QuickSetItem(outfit);
    (void)fixture->doll->GetDataAllItem();
    DataCore::DataBaseManager::Instance()->SetItemCharacter(outfit);
    fixture->doll->ReloadItem();
    fixture->doll->RandomAllItem();
    fixture->Steps(1);
    return 0;
}
