#include "server/transport/WebSite.h"

#include "server/transport/SupportPage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

namespace VEK::Pelora::LocalServer {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kContentPath = "/content/";

HttpAnswer NotFound() {
    return {404, "Not found\n", "text/plain"};
}

std::string DecodedPath(std::string_view target) {
    target = target.substr(0, target.find('?'));
    std::string path;
    while (!target.empty()) {
        unsigned char byte = 0;
        const bool isEscape = target.size() >= 3 && target[0] == '%' &&
                              std::from_chars(&target[1], target.data() + 3, byte, 16).ptr == target.data() + 3;
        path += isEscape ? static_cast<char>(byte) : target[0];
        target.remove_prefix(isEscape ? 3 : 1);
    }
    return path;
}

}  // namespace

HttpAnswer WebSite::Serve(const HttpRequest& request) const {
    const std::string path = DecodedPath(request.target);
    if (request.method == "GET" && path.starts_with(kContentPath)) {
        return ContentFile(path.substr(kContentPath.size()));
    }
    if (request.method == "GET" && (path == "/support" || path == "/hilfe")) {
        return SupportPage(path == "/hilfe" ? "de" : "en");
    }
    if (request.method == "GET" && path.ends_with("/actuator/health")) {
        return {.body = R"({"status": "UP"})"};
    }
    if (request.method == "POST" && path == "/telemetry/tracking") {
        return AppendRecord("tracking.jsonl", request.body);
    }
    if (request.method == "POST" && path == "/telemetry/log") {
        return AppendRecord("log.jsonl", request.body);
    }
    return NotFound();
}

HttpAnswer WebSite::ContentFile(const std::string& relativePath) const {
    // Comparing resolved paths also catches links and absolute paths.
    std::error_code error;
    const fs::path root = fs::canonical(_contentDirectory, error);
    const fs::path file = fs::canonical(root / relativePath, error);
    const bool isInside = !root.empty() && std::ranges::mismatch(root, file).in1 == root.end();
    if (!isInside || !fs::is_regular_file(file, error)) {
        return NotFound();
    }
    std::ifstream stream(file, std::ios::binary);
    const auto size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    if (error || !stream.read(bytes.data(), std::ssize(bytes))) {
        return {500, "Cannot read the file\n", "text/plain"};
    }
    return {200, std::move(bytes), "application/octet-stream"};
}

// The record and its line end go in one write, so that records that two processes append never share a line. A write
// that the disk cuts short is taken back, so that the next record does not join its half line.
HttpAnswer WebSite::AppendRecord(const std::string& fileName, std::string record) const {
    std::ranges::replace(record, '\n', ' ');
    record += '\n';
    const int file =
        open((fs::path(_dataDirectory) / fileName).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return {500, "Cannot store the record\n", "text/plain"};
    const ssize_t written = write(file, record.data(), record.size());
    const bool isStored = written == std::ssize(record);
    if (written > 0 && !isStored) {
        const off_t end = lseek(file, 0, SEEK_CUR);
        if (end < 0 || ftruncate(file, end - written) != 0) {
            // Cannot be taken back: ending the half line keeps the next record whole.
            [[maybe_unused]] const ssize_t ended = write(file, "\n", 1);
        }
    }
    close(file);
    if (!isStored) {
        return {500, "Cannot store the record\n", "text/plain"};
    }
    return {.body = "{}"};
}

}  // namespace VEK::Pelora::LocalServer
