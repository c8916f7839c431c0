// Fixed-width scalar names used throughout the program.
#pragma once
#include <cstdint>

using UINT8 = std::uint8_t;
using UINT16 = std::uint16_t;
using UINT32 = std::uint32_t;
using UINT64 = std::uint64_t;
using SINT8 = std::int8_t;
using SINT16 = std::int16_t;
using SINT32 = std::int32_t;
using SINT64 = std::int64_t;
using BOOLEAN = std::uint8_t;
