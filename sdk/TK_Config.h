/*
 * Gathers the strings by which the SDK layer names remote values and attribution events. TK_Data
 * looks a remote key up in the defaults asset, so its text has to match the asset's entry exactly,
 * letter case included, or the read gives 0, false or none.
 */
#pragma once

namespace TavrickSDK {

// Remote keys and attribution event names of the SDK layer.
struct TK_Config {
    // Read as an integer by SpamAdsController::IsInterstitialDue.
    static constexpr const char* REMOTE_ADS_INTER_TIME = "ads_interval";
    static constexpr const char* REMOTE_RESUME_ADS = "resume_ads";
    static constexpr const char* REMOTE_RATING_POPUP = "rating_popup";
    static constexpr const char* REMOTE_RATING_LOCATION = "rating_location";
    static constexpr const char* REMOTE_SHOW_OPEN_ADS = "show_open_ads";
    static constexpr const char* REMOTE_DATA_ITEM = "data_item";
    static constexpr const char* REMOTE_BG_CONFIG = "bg_remote_config";
    static constexpr const char* REMOTE_DRAW_THEME = "draw_theme";

    static constexpr const char* AF_INTER_ELIGIBLE = "af_inters_ad_eligible";
    static constexpr const char* AF_INTER_API_CALLED = "af_inters_api_called";
    static constexpr const char* AF_INTER_DISPLAYED = "af_inters_displayed";
    // Sent by each ShowRewarded on an initialized Rewarded, even when no video is ready.
    static constexpr const char* AF_REWARD_ELIGIBLE = "af_rewarded_ad_eligible";
    // Sent when the SDK reports a video available, not when one is shown.
    static constexpr const char* AF_REWARD_API_CALLED = "af_rewarded_api_called";
    static constexpr const char* AF_REWARD_DISPLAYED = "af_rewarded_ad_displayed";
    // Same text as TK_Data::KEY_AF_INTER_DISPLAYED_TIMES, but a separate constant: changing one
    // leaves the other as it was.
    static constexpr const char* AF_INTER_DISPLAYED_TIMES = "af_inters_displayed_times";
    static constexpr const char* TK_MEDIATION_INTERGRATED = "TK_MEDIATION_INTERGRATED";
    static constexpr const char* TK_MEDIATION_APS_INTERGRATED = "TK_MEDIATION_APS_INTERGRATED";
    static constexpr const char* MEDIATION_ENABLE_AD = "mediation_enable_ad";

    // The layer's own version record; nothing reads it.
    static constexpr const char* VERSION_NAME = "1.0.0";
    static constexpr int VERSION_CODE = 1;
    static constexpr const char* DEPENDENCY_VERSION = "local-1";
    static constexpr const char* RELEASE_DATE = "2026-01-01";
};

}  // namespace TavrickSDK
