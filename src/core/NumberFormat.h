#pragma once
// Money and duration texts shown all over the interface.
#include <string>

namespace Mirvane::NumberFormat {

// Short money text: 999.99, 1.23K, 1.5M, 2B, 1000B. Truncates to two decimals, never rounds up.
std::string Num2String(double num);
std::string double2String(double value);
std::string float2String(float value);
std::string int2String(int value);

// 1h2m5s, 1h, 1m5s, 59s; 0 gives the empty text.
std::string Second2Times(int second);
// Minutes within the hour and seconds: 02:05.
std::string Second2Times_1(int second);
// Whole hours (not capped), minutes and seconds: 01:02:05, 100:00:00.
std::string Second2Times_2(int second);
// One diamond per started minute.
int Second2Diamond(int second);

}  // namespace Mirvane::NumberFormat
