#include "screens/ScreenTemplates.h"

#include "engine/Node.h"
#include "screens/home/HomeScreen.h"
#include "shell/SpawnManager.h"

namespace CoreUI {

void RegisterScreenTemplates() {
    SpawnManager* spawner = SpawnManager::Instance();
    if (!spawner)
        return;
    spawner->SetTemplate(SpawnKind::Home, [](engine::Node* parent) -> engine::Node* {
        HomeScreen* home = BuildHomeScreen(parent);
        return home ? &home->GetNode() : nullptr;
    });
}

}  // namespace CoreUI
