/*
 * Fixed sets of values for describing connection, device, platform, store, feedback source and
 * funnel stage in tracking code.
 */
#pragma once

namespace VEK::Pelora {

enum class VekTrackingConnectionType { Wifi, Mobile3G };

enum class VekTrackingDeviceType {
    unknown,
    Desktop,
    iPad,
    iPod,
    iPhone,
    AndroidPhone,
    WindowsPhone,
    AndroidTablet,
    WindowsTablet,
    AmazonDevice,
    AppleTV
};

enum class VekTrackingPlatformId {
    Unknown,
    Web,
    iOs,
    Android,
    Facebook,
    Steam,
    Editor,
    Standalone,
    Facebook_Arcade,
    Amazon
};

// Numbering starts at 1, so ITUNES is 1 and WEB is 9; a new entry in the middle would shift those
// after it.
enum class VekTrackingStoreType {
    ITUNES = 1,
    GOOGLEPLAY,
    AMAZON,
    WILDTANGENT,
    QH360,
    FACEBOOK,
    SAMSUNG,
    FACEBOOK_ARCADE,
    WEB
};

enum class VekTrackingFeedbackSource { PanelIngame = 1, IngameFeedback, RatingFeedback };

enum class ClientFunnelEventNamePostfix { None, Start, End };

}  // namespace VEK::Pelora
