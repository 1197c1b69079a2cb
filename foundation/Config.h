/*
 * Gathers fixed names and numbers as compile-time constants: keys for stored values, amounts and
 * limits, tab names and a config key. Nothing here runs or holds state; the struct only serves as
 * a scope. Some keys are stems that get a suffix before use, as the notes beside them say. A
 * stored value is found by the string, not by the constant's name, so a constant can be renamed as
 * long as its string stays the same.
 */
#pragma once

// Storage keys and game constants shared across the game.
struct CONFIG {
    // Preference keys (values as stored; changing one loses players' data).
    static constexpr const char* KEY_MONEY = "PLAYER_MONEY_VELMORAHC1";
    static constexpr const char* KEY_SOUND = "SOUND_VELMORAHC1";
    static constexpr const char* KEY_MUSIC = "MUSIC_VELMORAHC1";
    static constexpr const char* KEY_AMOUNT_SAVED_ARCHIVES = "AMOUNT_SAVED_ARCHIVES_VELMORAHC1";
    // Day 3 is stored under "DAILYBONUS_RECEIVED_VELMORAHC1_3".
    static constexpr const char* KEY_DAILYBONUS_RECEIVED = "DAILYBONUS_RECEIVED_VELMORAHC1";  // + "_" + day
    // Serves two entries: the bare key and "OPEN_DAY_VELMORAHC1_DATE".
    static constexpr const char* KEY_OPEN_DAY = "OPEN_DAY_VELMORAHC1";  // date: + "_DATE"
    static constexpr const char* KEY_USER_RANK = "USER_RANK_VELMORAHC1";
    static constexpr const char* KEY_USR_HEART = "USER_HEART_VELMORAHC1";
    static constexpr const char* KEY_DISPLAY_NAME = "DISPLAY_NAME_VELMORAHC1";
    static constexpr const char* KEY_AVATAR_ID = "AVATAR_ID_VELMORAHC1";
    // The ending differs from the neighbouring keys, so key strings cannot be built from the
    // constant names by one rule.
    static constexpr const char* KEY_ITEM_UNLOCK = "ITEM_UNLOCK_DOLL_HC1";
    static constexpr const char* KEY_DELETE_ARCHIVES_ID = "DELETE_ARCHIVES_ID_VELMORAHC1";
    static constexpr const char* KEY_CHECK_RATE_VIEW = "CHECK_RATE_VIEW_VELMORAHC1";
    static constexpr const char* KEY_ITEM_CHARACTER = "ITEM_CHARACTER";
    static constexpr const char* KEY_GALLERY_ID = "GALLERY_ID_VELMORAHC1";
    // The item key follows directly, without the "_" that the id suffixes have.
    static constexpr const char* KEY_UNLOCKED_ITEM_UI = "UNLOCKED_ITEM_UI";                 // + item key
    static constexpr const char* KEY_ARCHIVES_FULL_ITEM = "ARCHIVES_FULL_ITEM_VELMORAHC1";  // + "_" + id
    static constexpr const char* KEY_SHUFFLE_CHARACTER = "SHUFFLE_CHARACTER_VELMORAHC1";
    static constexpr const char* KEY_TUT_ID = "TUT_ID_VELMORAHC1";
    static constexpr const char* KEY_COUNT_COMPLETED_PROCEESS = "COUNT_COMPLETED_PROCEESS_VELMORAHC1";
    static constexpr const char* KEY_SHOWED_DAILY_BONUS = "SHOWED_DAILY_BONUS_VELMORAHC1";  // + date string
    static constexpr const char* KEY_CHOOSED_OUTFIT_ID = "CHOOSED_OUTFIT_ID_VELMORAHC1";
    // The string has BG where the name has BACKGROUND; id 12 gives "ARCHIVES_BG_ID_VELMORAHC1_12".
    static constexpr const char* KEY_ARCHIVES_BACKGROUND_ID = "ARCHIVES_BG_ID_VELMORAHC1";  // + "_" + id
    static constexpr const char* KEY_FIRST_SHOW_GAMEPLAY = "FIRST_SHOW_GAMEPLAY_VELMORAHC1";
    static constexpr const char* KEY_UNLOCKED_POSE = "UNLOCKED_POSE_VELMORAHC1";              // + "_" + id
    static constexpr const char* KEY_UNLOCKED_BACKGROUND = "UNLOCKED_BACKGROUND_VELMORAHC1";  // + "_" + id
    static constexpr const char* KEY_COUNT_CHARACTER = "NUMBER_CHARACTER_CREATEDHC1";
    static constexpr const char* KEY_COUNT_CLICK_TAB = "NUMBER_CLICK_TABHC1";
    static constexpr const char* KEY_COUNT_START_CREATE_DOLL = "NUMBER_START_PLAYHC1";
    // The strings of this and the next three keys read FISH where the names say FINISH. That
    // spelling is part of the key and has to stay for stored values to be found.
    static constexpr const char* KEY_FINISH_HEAD = "STATUS_FISH_HEADHC1";
    static constexpr const char* KEY_FINISH_BODY = "STATUS_FISH_BODYHC1";
    static constexpr const char* KEY_FINISH_LIMB = "STATUS_FISH_LIMBHC1";
    static constexpr const char* KEY_FINISH_ACC = "STATUS_FISH_ACCHC1";

    // Game constants
    static constexpr int AMOUNT_BODY_TAB = 17;
    static constexpr int AMOUNT_BODY_TYPE = 30;
    // The win and lose amounts are all positive, so any sign is up to the code that applies them.
    static constexpr int WIN_HEART_VALUE = 100;
    static constexpr int LOSE_HEART_VALUE = 20;
    static constexpr int WIN_MONEY_VALUE = 500;
    static constexpr int LOSE_MONEY_VALUE = 250;
    static constexpr int MAX_DAILYBONUS_DAY = 7;
    static constexpr int AMOUNT_AVATAR = 8;
    // Ads (the interstitial, the ad-break countdown) come from this wardrobe tab change on; the
    // ones before it are free.
    static constexpr int FIRST_AD_TAB_CHANGE = 3;
    // The number and underscore are part of the tab's name, so comparisons need the whole string.
    static constexpr const char* TAB_HAIR_COLOR = "03_HairColor";
    static constexpr const char* TAB_SHIRT = "08_Shirt";
    static constexpr const char* TAB_PANT = "11_Pants";
    // The prefixes 18 to 20 lie above AMOUNT_BODY_TAB (17), so a prefix cannot be used as an index
    // below that count.
    static constexpr const char* TAB_SKIN_COLOR = "18_SkinColor";
    static constexpr const char* TAB_HAIR_UP_COLOR = "19_HairUpColor";
    static constexpr const char* TAB_HAIR_DOWN_COLOR = "20_HairDownColor";
    static constexpr const char* DEFAULT_NAME = "default";
    static constexpr const char* BACKGROUND_CONFIG_KEY = "bg_remote_config";
};
