/*
 * Turns a device information record into a list of named values, and names the ones it requires.
 * RequiredMembers refers to the entries of Members by name, so a rename has to be made in both
 * lists.
 */
#include "telemetry/records/VekTrackingEventDeviceInformation.h"

namespace VEK::Pelora {

// The entry for is_64bit alone passes a third argument, the kUnknown of -1 that the field also
// starts with, because 0 is a real answer there: the factory writes 1 for a 64-bit device and 0
// otherwise.
std::vector<AVekTrackingEvent::Member> VekTrackingEventDeviceInformation::Members() const {
    return {
        {"eventId", eventId},
        {"gameId", gameId},
        {"networkId", networkId},
        {"instanceId", instanceId},
        {"zoneId", zoneId},
        {"playerId", playerId},
        {"client_timestamp", client_timestamp},
        {"account_hash", account_hash},
        {"platform_id", platform_id},
        {"device_id", device_id},
        {"device_unique_id", device_unique_id},
        {"device_language", device_language},
        {"device_os", device_os},
        {"device_model", device_model},
        {"android_device_name", android_device_name},
        {"screen_dpi", screen_dpi},
        {"screen_resolution_x", screen_resolution_x},
        {"screen_resolution_y", screen_resolution_y},
        {"screen_size_x", screen_size_x},
        {"screen_size_y", screen_size_y},
        {"cpu_name", cpu_name},
        {"processor_count", processor_count},
        {"cpu_memory_total", cpu_memory_total},
        {"cpu_memory_free", cpu_memory_free},
        {"is_64bit", is_64bit, kUnknown},
        {"gpu_name", gpu_name},
        {"gpu_vendor", gpu_vendor},
        {"gpu_version", gpu_version},
        {"gpu_memory", gpu_memory},
        {"sd_hd_resolution", sd_hd_resolution},
        {"store_id", store_id},
        {"advertiser_id", advertiser_id},
        {"advertiser_vendor", advertiser_vendor},
        {"free_disk_space", free_disk_space},
    };
}

// Optional, and so not listed, are the ids of event, game and player, the two advertiser fields,
// android_device_name and free_disk_space.
std::vector<std::string_view> VekTrackingEventDeviceInformation::RequiredMembers() const {
    return {"client_timestamp",    "account_hash",    "device_id",        "platform_id", "device_unique_id",
            "device_language",     "device_os",       "device_model",     "screen_dpi",  "screen_resolution_x",
            "screen_resolution_y", "screen_size_x",   "screen_size_y",    "cpu_name",    "processor_count",
            "cpu_memory_total",    "cpu_memory_free", "is_64bit",         "gpu_name",    "gpu_vendor",
            "gpu_version",         "gpu_memory",      "sd_hd_resolution", "store_id"};
}

}  // namespace VEK::Pelora
