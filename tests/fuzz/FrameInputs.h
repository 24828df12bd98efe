#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "server/Server.h"
#include "server/commands/Game.h"

namespace Testing {

/// The first byte of an input of the frames fuzzer says what the rest is.
enum class FrameInput : char { Frame, QuestTaskPush, InventoryAnswer, SceneAnswer, CalendarAnswer };

/// Every frame that the server sent for these requests, whole, and the payloads that the fuzzer hands to a handler of
/// their own: a frame's answer reaches the client's handler only with the sequence number of a waiting request.
inline std::set<std::string> FrameInputsOf(const std::vector<VEK::Pelora::LocalServer::ReceivedRequest>& requests) {
    using VEK::Pelora::Protobuf::CommandCode;
    using VEK::Pelora::Protobuf::StatusCode;
    const auto input = [](FrameInput kind, const std::string& bytes) { return static_cast<char>(kind) + bytes; };
    std::set<std::string> inputs;
    for (const auto& request : requests) {
        for (const std::string& frame : request.sentFrames) {
            inputs.insert(input(FrameInput::Frame, frame));
            VEK::Pelora::LocalServer::ResponseEnvelope envelope;
            envelope.ParseFromString(frame);
            const auto command = static_cast<CommandCode>(envelope.commandid());
            if (envelope.sequencenumber() == 0 && command == CommandCode::QuestTaskUpdate) {
                inputs.insert(input(FrameInput::QuestTaskPush, envelope.data()));
            }
            if (envelope.sequencenumber() != request.sequenceNumber ||
                envelope.statuscode() != static_cast<int>(StatusCode::Ok)) {
                continue;
            }
            if (command == CommandCode::InventoryInfo)
                inputs.insert(input(FrameInput::InventoryAnswer, envelope.data()));
            if (command == CommandCode::SceneInfo) inputs.insert(input(FrameInput::SceneAnswer, envelope.data()));
            if (command == CommandCode::CalendarInfo) inputs.insert(input(FrameInput::CalendarAnswer, envelope.data()));
        }
    }
    return inputs;
}

/// One file each, named by its bytes, as the fuzzer keeps its corpus.
inline void WriteFrameInputs(const std::filesystem::path& folder,
                             const std::vector<VEK::Pelora::LocalServer::ReceivedRequest>& requests) {
    std::filesystem::create_directories(folder);
    for (const std::string& input : FrameInputsOf(requests)) {
        std::ofstream(folder / fmt::format("{:016x}", std::hash<std::string>()(input)), std::ios::binary) << input;
    }
}

}  // namespace Testing
