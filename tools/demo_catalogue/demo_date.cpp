/*
 * Converts calendar dates to and from text and to and from a running day count, which is what date
 * arithmetic such as AddDays goes through. DayNumber and FromDayNumber are inverses and must be
 * changed together.
 */
#include "tools/demo_catalogue/demo_date.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace TesselonTools::Demo {

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Century years are leap only when divisible by 400: 2000 is, 1900 is not. The month must be 1
  // to 12, since it indexes the table.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::string Date::ToString() const {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::optional<Date> Date::Parse(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto number = [&](size_t at, size_t length, int& out) {
    // Checking for digits first matters because from_chars would accept a minus sign or stop early
    // at a stray character.
    for (size_t i = at; i < at + length; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
    }
    std::from_chars(text.data() + at, text.data() + at + length, out);
    return true;
  };
  Date date;
  if (!number(0, 4, date.year) || !number(5, 2, date.month) || !number(8, 2, date.day))
    return std::nullopt;
  // The month is checked before DaysInMonth uses it as an index. "2023-02-29" fails at the last
  // test.
  if (date.year < 1970 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > DaysInMonth(date.year, date.month))
    return std::nullopt;
  return date;
}

Date Date::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Civil-from-days and days-from-civil on the proleptic Gregorian calendar.
long Date::DayNumber() const {
  // Years are counted from March, so the leap day falls at the end and month lengths follow one
  // formula. For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 -
  // 719468 gives 0.
  const int y = year - (month <= 2 ? 1 : 0);
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Date Date::FromDayNumber(long days) {
  days += 719468;
  // Subtracting 146096 makes the division round down for negative counts, which keeps doe within 0
  // to 146096.
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const long doe = days - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
  return Date{y, m, d};
}

Date Date::FirstOfMonthBefore(int months) const {
  // Counting in whole months handles the year change: three months before February 2024 is 24286,
  // which gives year 2023 and month 11.
  int total = year * 12 + (month - 1) - months;
  return Date{total / 12, total % 12 + 1, 1};
}

}  // namespace TesselonTools::Demo
