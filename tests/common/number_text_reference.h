#pragma once

#include <optional>
#include <string>
#include <string_view>

// The earlier number text, string by string; see number_text.h for what each does.
namespace kavrel::reference {

std::string formatNumber(double value, std::string_view pattern);
std::string formatNumber(float value, std::string_view pattern);
std::string shortText(double value);
std::string shortText(float value);
std::optional<double> parseNumber(std::string_view text);
std::optional<float> parseSingle(std::string_view text);

}  // namespace kavrel::reference
