/*
 * Shows the stored sound and music states on two switches and writes each flip back to the
 * database before the sound manager acts on it. Show reads the states anew at every opening.
 */
#include "screens/settings/SettingsPopupController.h"

#include "foundation/DataBaseManager.h"
#include "foundation/SoundManager.h"
#include "screens/settings/SwitchUIButtonController.h"

namespace CoreUI {

using CoreSound::SoundManager;
using DataCore::DataBaseManager;

void SettingsPopupController::Show() {
    BasePopupController::Show();
    DataBaseManager* db = DataBaseManager::Instance();
    if (SwitchUIButtonController* sound = soundSwitch.Get()) {
        // SetData replaces the earlier actions, so reopening the popup doesn't stack them. A
        // stored value other than 1 shows as off.
        sound->SetData(
            db->GetSoundStatus() == 1,
            [] {
                // Stored first: the tap of switching sound on is the first sound heard.
                DataBaseManager::Instance()->SetSoundStatus(1);
                SoundManager::Instance()->PlaySound("Tap", false, 1, -1);
            },
            [] { DataBaseManager::Instance()->SetSoundStatus(0); });
    }
    if (SwitchUIButtonController* music = musicSwitch.Get()) {
        music->SetData(
            db->GetMusicStatus() == 1,
            [] {
                // Stored first, so the new status is in place when CheckAndPlayBackgroundMusic
                // runs.
                DataBaseManager::Instance()->SetMusicStatus(1);
                SoundManager::Instance()->CheckAndPlayBackgroundMusic();
            },
            [] {
                DataBaseManager::Instance()->SetMusicStatus(0);
                SoundManager::Instance()->StopAllSound("");
            });
    }
}

}  // namespace CoreUI
