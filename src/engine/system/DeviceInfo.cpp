/*
 * Gathers facts about the machine from the text files that Linux keeps in /sys, /proc and /etc,
 * and from system calls for the kernel, processors, memory, disks and network. ReadEntry does the
 * file work, and ReadNumber builds on it: a file that can't be read gives an empty text, and so
 * zero. Nothing is kept between calls.
 */
#include "engine/system/DeviceInfo.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Engine::DeviceInfo {
namespace {

namespace fs = std::filesystem;

constexpr long long kMegabyte = 1 << 20;

/// What follows the key on the first line that starts with it, without the punctuation round it.
std::string ReadEntry(const fs::path& file, std::string_view key = {}) {
    constexpr const char* kPunctuation = " \t:=\"";
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        // An empty key fits the first line, which is how files that hold a single value are read.
        if (!line.starts_with(key)) continue;
        // PRETTY_NAME="Debian" loses its key, the equals sign and the first quotation mark here,
        // and the last mark below. If only punctuation follows the key, the whole line is erased.
        line.erase(0, line.find_first_not_of(kPunctuation, key.size()));
        line.erase(line.find_last_not_of(kPunctuation) + 1);
        return line;
    }
    return {};
}

long long ReadNumber(const fs::path& file, std::string_view key = {}) {
    // Parsing stops at the first character that is no digit, so "5120 kB" gives 5120.
    return std::strtoll(ReadEntry(file, key).c_str(), nullptr, 10);
}

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

int ToMegabytes(std::uintmax_t bytes) {
    return static_cast<int>(std::min<std::uintmax_t>(bytes / kMegabyte, std::numeric_limits<int>::max()));
}

}  // namespace

std::string Model() {
    return ReadEntry("/sys/class/dmi/id/product_name");
}

std::string Manufacturer() {
    return ReadEntry("/sys/class/dmi/id/sys_vendor");
}

std::string Name() {
    return Kernel().nodename;
}

std::string OperatingSystem() {
    const utsname kernel = Kernel();
    const std::string distribution = ReadEntry("/etc/os-release", "PRETTY_NAME");
    return fmt::format("{}{}{} {} {}", distribution, distribution.empty() ? "" : ", ", kernel.sysname, kernel.release,
                       kernel.machine);
}

std::string OperatingSystemFamily() {
    return Kernel().sysname;
}

std::string ProcessorType() {
    const std::string model = ReadEntry("/proc/cpuinfo", "model name");
    // Not every processor architecture lists a model name there, so the kernel's name for the
    // architecture stands in.
    return model.empty() ? Kernel().machine : model;
}

int ProcessorCount() {
    return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
}

int MemoryMegabytes() {
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte);
}

long long UsedMemoryBytes() {
    // The kernel gives this figure in units of 1024 bytes.
    return ReadNumber("/proc/self/status", "VmRSS") * 1024;
}

Battery ReadBattery() {
    std::error_code ignored;
    // With the error code, a missing folder gives an empty loop, and the result is the default
    // battery with level -1. Otherwise the first battery that passes the checks is the answer.
    for (const fs::path& supply : fs::directory_iterator("/sys/class/power_supply", ignored)) {
        // A battery with the scope "Device" is that of a mouse or a headset.
        if (ReadEntry(supply / "type") != "Battery" || ReadEntry(supply / "scope") == "Device") continue;
        Battery battery{.level = static_cast<float>(ReadNumber(supply / "capacity")) / 100};
        const std::string status = ReadEntry(supply / "status");
        if (status == "Charging" || status == "Discharging" || status == "Full") battery.status = status;
        if (status == "Not charging") battery.status = "NotCharging";
        return battery;
    }
    return {};
}

DiskSpace ReadDiskSpace(const std::string& folder) {
    std::error_code error;
    // Space can be asked only of a path that exists, so the loop climbs to the nearest existing
    // parent. It stops at the root at the latest, which has no relative part.
    fs::path existing = fs::absolute(folder, error);
    while (existing.has_relative_path() && !fs::exists(existing, error)) existing = existing.parent_path();
    // This call sets the error anew, so what the climb left in it does not count.
    const fs::space_info space = fs::space(existing, error);
    if (error) return {};
    // Occupied is all that is not available to this process, including blocks that the file system
    // reserves.
    return {ToMegabytes(space.available), ToMegabytes(space.capacity - space.available), ToMegabytes(space.capacity)};
}

Reachability ReadReachability() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return Reachability::None;
    Reachability best = Reachability::None;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface may be listed without an address, which must be ruled out before the family
        // is read.
        if (!(entry->ifa_flags & IFF_RUNNING) || (entry->ifa_flags & IFF_LOOPBACK) || !entry->ifa_addr) continue;
        if (entry->ifa_addr->sa_family != AF_INET && entry->ifa_addr->sa_family != AF_INET6) continue;
        const bool isModem = std::string_view(entry->ifa_name).starts_with("ww");
        // Relies on the order of the enumerators: a local network outranks a modem, and a modem
        // outranks none.
        best = std::max(best, isModem ? Reachability::CarrierNetwork : Reachability::LocalNetwork);
    }
    freeifaddrs(interfaces);
    return best;
}

}  // namespace Engine::DeviceInfo
