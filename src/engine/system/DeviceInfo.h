#pragma once

#include <string>

/// Facts about the machine, read afresh at each call and from any thread. A fact that the machine does not tell is
/// empty or zero. Those of the screen and the graphics device are the renderer's.
namespace Engine::DeviceInfo {

std::string Model();
std::string Manufacturer();
/// The machine's name on its network.
std::string Name();
/// "Debian GNU/Linux 12 (bookworm), Linux 6.1.0 x86_64"
std::string OperatingSystem();
/// "Linux"
std::string OperatingSystemFamily();
std::string ProcessorType();
int ProcessorCount();
int MemoryMegabytes();
/// What this process holds in memory at the moment.
long long UsedMemoryBytes();

struct Battery {
    /// "Unknown", "Charging", "Discharging", "NotCharging" or "Full".
    std::string status = "Unknown";
    /// From 0 to 1, or -1 without a battery.
    float level = -1;
};
Battery ReadBattery();

struct DiskSpace {
    int availableMegabytes = 0;
    int occupiedMegabytes = 0;
    int totalMegabytes = 0;
};
/// Of the disk that holds the folder, or that will once it is made.
DiskSpace ReadDiskSpace(const std::string& folder);

enum class Reachability { None, CarrierNetwork, LocalNetwork };
/// Which kind of network interface is up. Says nothing of whether a server answers.
Reachability ReadReachability();

}  // namespace Engine::DeviceInfo
