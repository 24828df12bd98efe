/*
 * A graph action that reports one funnel step and finishes at once.
 */
#pragma once

#include "app/api/Pelora.h"
#include "engine/graphs/ActionNode.h"
#include "telemetry/api/ClientFunnelTracker.h"

namespace VEK::Pelora {

class SendClientFunnelTrackingNode : public ActionNode {
public:
    static void Describe(Type<SendClientFunnelTrackingNode>& type) {
        type.Field("InClientFunnelEventName", &SendClientFunnelTrackingNode::InClientFunnelEventName)
            .Field("InEventNamePostfix", &SendClientFunnelTrackingNode::InEventNamePostfix)
            .Shorthand("InClientFunnelEventName");
    }

    // None leaves the postfix off, while Start adds _Start to the name. This text is not what gets
    // sent: OnExecute passes name and postfix on separately.
    std::string Info() const override {
        const ClientFunnelEventNamePostfix postfix = InEventNamePostfix.Get();
        return postfix == ClientFunnelEventNamePostfix::None
                   ? fmt::format("Track client funnel {0}", InClientFunnelEventName)
                   : fmt::format("Track client funnel {0}_{1}", InClientFunnelEventName, EnumName(postfix));
    }

    Parameter<std::string> InClientFunnelEventName;
    Parameter<ClientFunnelEventNamePostfix> InEventNamePostfix;

private:
    void OnExecute() override {
        ClientFunnelTracker::Track(InClientFunnelEventName.Get(), InEventNamePostfix.Get());
        // Ends in success without waiting for the record to be sent, and also when there is no
        // tracking service.
        EndAction(true);
    }
};

}  // namespace VEK::Pelora
