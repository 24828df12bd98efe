#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Pack {

/// What the first bytes of a file show it to be, such as "it starts with text" or "it is a JPEG picture".
std::string WhatItIs(std::string_view bytes);

/// "this is not a PNG picture (it starts with text); save it as PNG"
std::string NotA(std::string_view kind, std::string_view bytes, std::string_view whatToDo);

/// "the file ends after 1,204 of its 88,244 bytes of sound; export it again"
std::string EndsAfter(std::uint64_t present, std::uint64_t whole, std::string_view ofWhat = "bytes");

/// 88244 as "88,244".
std::string Grouped(std::uint64_t count);

/// Numbers in a file; 0 where they would reach past its end.
std::uint32_t Little32(std::string_view bytes, std::size_t at);
std::uint32_t Big32(std::string_view bytes, std::size_t at);
std::uint16_t Big16(std::string_view bytes, std::size_t at);

/// The CRC-32 of PNG chunks.
std::uint32_t PngChecksum(std::string_view bytes);
/// The CRC-32 of Ogg pages: the same polynomial, unreflected, from 0.
std::uint32_t OggChecksum(std::string_view bytes);

}  // namespace Pack
