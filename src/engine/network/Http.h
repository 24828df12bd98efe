#pragma once

#include <string>

#include "engine/core/Task.h"

namespace Engine {

struct HttpResponse {
    /// No answer came: no connection, an unknown host, an untrusted certificate, a time-out.
    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 400; }
    bool Failed() const { return !error.empty(); }

    int status = 0;
    /// Also that of an HTTP error.
    std::string body;
    /// Set for both kinds of error.
    std::string error;
};

/// How long a request may go without receiving anything, so a slow download goes on while it moves.
inline constexpr double kHttpTimeoutSeconds = 20;

bool IsFileUrl(const std::string& url);

// These tasks never fail: the response tells what went wrong. They complete among a frame's deliveries, never inside
// the call. Redirects are followed, but only to http and https.

/// Also reads "file://" followed by a path as it stands; a missing file has status 404.
Task<HttpResponse> HttpGetAsync(std::string url, double timeoutSeconds = kHttpTimeoutSeconds);
Task<HttpResponse> HttpPostAsync(std::string url, std::string body, std::string contentType,
                                 double timeoutSeconds = kHttpTimeoutSeconds);

}  // namespace Engine
