#pragma once

namespace VEK::Pelora {

/// The marker that a character shows for a quest conversation.
enum class QuestIndicatorType { None, Finished, New, Progress, Unfinished };

}  // namespace VEK::Pelora
