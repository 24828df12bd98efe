#pragma once

namespace Engine {

/// Sends what the sound libraries say of the machine's devices (a missing card, say) to the log as debug messages,
/// instead of to the terminal. Call before a device is first opened.
void HearSoundLibraries();

/// Logs what the sound library has said since the last call.
void PassOnSoundLibraryMessages();

}  // namespace Engine
