#pragma once

/// Callers decide by these exact texts whether to reconnect.
namespace Engine::NetworkErrorText {

inline constexpr const char* kClosedUnexpectedly = "TCP Stream closed unexpectedly";
inline constexpr const char* kSilence = "No message received in the given time!";
inline constexpr const char* kLookupTimedOut = "DNS resolve timed out!";
inline constexpr const char* kUnavailable = "503 Service Temporarily Unavailable";
inline constexpr const char* kConnectTimedOut = "Connection timed out!";

}  // namespace Engine::NetworkErrorText
