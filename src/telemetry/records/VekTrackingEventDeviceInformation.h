/*
 * Holds the hardware, screen and store values of one device for a single record. The factory fills
 * the public fields directly, and the two private overrides list them by name for the base class.
 */
#pragma once

#include "telemetry/records/AVekTrackingEvent.h"

namespace VEK::Pelora {

/// What the device is; sent once a session.
class VekTrackingEventDeviceInformation : public AVekTrackingEvent {
public:
    static constexpr int eventId = 133;
    // Differs from both real values of is_64bit, 0 and 1, so a record that was not filled can be
    // told from a 32-bit device.
    static constexpr int kUnknown = -1;

    RecordText account_hash;
    int platform_id = 0;
    int device_id = 0;
    RecordText device_unique_id;
    RecordText device_language;
    RecordText device_os;
    RecordText device_model;
    RecordText android_device_name;
    int screen_dpi = 0;
    int screen_resolution_x = 0;
    int screen_resolution_y = 0;
    int screen_size_x = 0;
    int screen_size_y = 0;
    RecordText cpu_name;
    int processor_count = 0;
    int cpu_memory_total = 0;
    int cpu_memory_free = 0;
    int is_64bit = kUnknown;
    RecordText gpu_name;
    RecordText gpu_vendor;
    RecordText gpu_version;
    int gpu_memory = 0;
    RecordText sd_hd_resolution;
    int store_id = 0;
    RecordText advertiser_id;
    RecordText advertiser_vendor;
    int free_disk_space = 0;

private:
    std::vector<Member> Members() const override;
    std::vector<std::string_view> RequiredMembers() const override;
};

}  // namespace VEK::Pelora
