#include "common/date_text.h"

#include <cstdio>

namespace kavrel {
namespace {

std::string twoDigits(std::string_view part) {
    return part.size() < 2 ? "0" + std::string(part) : std::string(part);
}

// Characters from a 1-based position, as many as there are.
std::string_view mid(std::string_view text, std::size_t start, std::size_t length) {
    if (start > text.size()) return {};
    return text.substr(start - 1, length);
}

}  // namespace

std::string tarihbirlestir(std::string_view year, std::string_view month, std::string_view day) {
    return std::string(year) + twoDigits(month) + twoDigits(day);
}

std::string tarihbirlestir(int year, int month, int day) {
    return tarihbirlestir(std::to_string(year), std::to_string(month), std::to_string(day));
}

std::string tarihnoktali(std::string_view yyyymmdd) {
    std::string out(mid(yyyymmdd, 7, 2));
    out += '.';
    out += mid(yyyymmdd, 5, 2);
    out += '.';
    out += mid(yyyymmdd, 1, 4);
    return out;
}

std::string dottedDate(const DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", t.day, t.month, t.year);
    return buf;
}

}  // namespace kavrel
