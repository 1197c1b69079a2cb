/*
 * Fills one list row from its entry, choosing between the flag look and the look with avatar and
 * hearts by isMine. Each template reference is tested before use, so a row with parts left out
 * still fills the rest.
 */
#include "screens/ranking/RankingPlayerItem.h"

#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "shell/UIManager.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace CoreUI {

void RankingPlayerItem::SetData(const RankingPlayerData& data) {
    if (myBG) {
        myBG->sprite = data.isMine ? mineSp : otherSp;
        myBG->color = data.isMine ? engine::Color::White() : kOtherTint;
    }
    if (indexTxt)
        indexTxt->text = "#" + std::to_string(data.rank);
    if (flagGO)
        flagGO->SetActive(!data.isMine);
    // The player's own entry carries no flag, so the old sprite simply stays in the hidden image.
    if (!data.isMine && flag)
        flag->sprite = data.flag;
    if (avatarGO)
        avatarGO->SetActive(data.isMine);
    if (nameTxt)
        nameTxt->text = StandardizeName(data.name);
    if (heartGO)
        heartGO->SetActive(data.isMine);
    // The entry holds neither hearts nor avatar id, so both are read from the database on each
    // fill.
    if (data.isMine) {
        DataCore::DataBaseManager* db = DataCore::DataBaseManager::Instance();
        if (heartTxt)
            heartTxt->text = std::to_string(db->GetUserHeart());
        UIManager* hub = UIManager::Instance();
        if (hub && avatarImg)
            hub->LoadCharacterAvatarVer2(avatarImg.Get(), db->GetAvatarId(), nullptr);
    }
    GetNode().SetActive(true);
}

}  // namespace CoreUI
