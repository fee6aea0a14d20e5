#pragma once
// Calendar dates for the demo catalogue: the daily pictures and the banner are laid out by day.

#include <optional>
#include <string>
#include <string_view>

namespace TesselonTools::Demo {

struct Date {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;

  // "yyyy-MM-dd".
  std::string ToString() const;
  // Exactly "yyyy-MM-dd" of a real day; nothing else.
  static std::optional<Date> Parse(std::string_view text);
  // The local date now.
  static Date Today();
  // Days since 1970-01-01, and back.
  long DayNumber() const;
  static Date FromDayNumber(long days);
  Date AddDays(long days) const { return FromDayNumber(DayNumber() + days); }
  // The first day of the month `months` before this one.
  Date FirstOfMonthBefore(int months) const;

  auto operator<=>(const Date&) const = default;
};

int DaysInMonth(int year, int month);

}  // namespace TesselonTools::Demo
