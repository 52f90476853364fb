// What Termilo says: the weather report, the readout beside the slider and
// the credits. Windows-1250, free of window code, so each text can be
// checked on its own.
#pragma once

#include <string>
#include <string_view>

namespace termilo {

inline constexpr int kMinTemperature = -20;
inline constexpr int kMaxTemperature = 40;

// The temperature sentence for `temperature` (degrees Celsius) followed by
// the sun clause: " i świeci słońce." when the sun shines, else
// ", a słońce nie świeci". A temperature beyond the scale is read as its
// nearer end.
std::string WeatherReport(int temperature, bool sun_shines);

// The readout beside the slider: "-20 C", "0 C", "40 C".
std::string ReadoutText(int temperature);

// The credits box's two lines, separated by a single carriage return.
std::string_view CreditsText();

}  // namespace termilo
