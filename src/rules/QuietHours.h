#pragma once

namespace game {

/// The delay in seconds of a local notification that is due `delay` seconds from now, put off until 08:00 when it
/// would fire from 22:00 to 07:59 local time. The seconds of the minute are kept.
int delayPastQuietHours(int delay);

} // namespace game
