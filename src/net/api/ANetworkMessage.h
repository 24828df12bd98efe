#pragma once

#include "engine/core/Ref.h"
#include "net/api/NetworkException.h"

namespace VEK::Pelora {

/// Base of the one class per server command. A subclass gives `CommandId` and `Request`, and a static `Create` that
/// returns it as an `Owned`. Its hooks have run before the sender's caller resumes.
template <class TRequest, class TResponse>
class ANetworkMessage : public Engine::Object, public INetworkMessage<TRequest, TResponse> {
public:
    /// Of the successful answer, and so the version of the state that it carries; 0 before it.
    int LastSequenceNumber() const { return _lastSequenceNumber; }

    void HandleResponse(const TResponse& response, int statusCode, int sequenceNumber) final {
        const auto status = static_cast<StatusCode>(statusCode);
        if (status != StatusCode::Ok) {
            HandleError(response, status);
            throw NetworkException(this->CommandId(), status, std::make_shared<TResponse>(response));
        }
        _lastSequenceNumber = sequenceNumber;
        HandleResponse(response, sequenceNumber);
    }

protected:
    /// Writes a successful answer into the services.
    virtual void HandleResponse(const TResponse& /*response*/, int /*sequenceNumber*/) {}
    /// Asks again for state that the refusal shows to be stale.
    virtual void HandleError(const TResponse& /*response*/, StatusCode /*statusCode*/) {}

private:
    int _lastSequenceNumber = 0;
};

}  // namespace VEK::Pelora
