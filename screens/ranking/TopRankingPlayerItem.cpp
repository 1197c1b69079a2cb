/*
 * Fills one podium place, showing either the entry's flag in its medal or, for the player's own
 * entry, the avatar whose id the database holds.
 */
#include "screens/ranking/TopRankingPlayerItem.h"

#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "shell/UIManager.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace CoreUI {

void TopRankingPlayerItem::SetData(const RankingPlayerData& data) {
    if (ui::Image* img = flag.Get()) {
        img->sprite = data.flag;
        // Hiding the parent takes the medal and its flag away together; without a parent neither
        // is switched.
        if (engine::Node* frame = img->GetNode().Parent())
            frame->SetActive(!data.isMine);
    }
    if (avatarGO)
        avatarGO->SetActive(data.isMine);
    if (data.isMine && avatarImg) {
        if (UIManager* hub = UIManager::Instance())
            hub->LoadCharacterAvatarVer2(avatarImg.Get(),
                                         DataCore::DataBaseManager::Instance()->GetAvatarId(), nullptr);
    }
    if (nameTxt)
        nameTxt->text = StandardizeName(data.name);
    GetNode().SetActive(true);
}

}  // namespace CoreUI
