#pragma once

#include "server/transport/Listener.h"

namespace VEK::Pelora::LocalServer {

/// All that is served over plain HTTP but the gateway: content files, the health check and the telemetry sinks.
class WebSite {
public:
    WebSite(std::string contentDirectory, std::string dataDirectory)
        : _contentDirectory(std::move(contentDirectory)), _dataDirectory(std::move(dataDirectory)) {}

    HttpAnswer Serve(const HttpRequest& request) const;

private:
    HttpAnswer ContentFile(const std::string& relativePath) const;
    HttpAnswer AppendRecord(const std::string& fileName, std::string record) const;

    std::string _contentDirectory;
    std::string _dataDirectory;
};

}  // namespace VEK::Pelora::LocalServer
