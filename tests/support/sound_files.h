#pragma once
// Writes small sound files whose headers say how long they play: silent
// WAVE data, or just the two Ogg pages a Vorbis length is read from.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace soundfiles {

inline void PutLE(std::ofstream& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

inline std::ofstream Create(const std::string& file) {
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  return std::ofstream(file, std::ios::binary);
}

// 8 kHz mono 8-bit: 8000 bytes a second. `extraChunk` puts an odd-sized
// metadata chunk before the data, as tag editors do.
inline void WriteWave(const std::string& file, float seconds, bool extraChunk = false) {
  const auto dataSize = static_cast<uint32_t>(seconds * 8000.0f);
  std::ofstream out = Create(file);
  out << "RIFF";
  PutLE(out, 0, 4);  // the reader does not need the RIFF size
  out << "WAVE"
      << "fmt ";
  PutLE(out, 16, 4);
  PutLE(out, 1, 2);     // PCM
  PutLE(out, 1, 2);     // channels
  PutLE(out, 8000, 4);  // sample rate
  PutLE(out, 8000, 4);  // byte rate
  PutLE(out, 1, 2);     // block align
  PutLE(out, 8, 2);     // bits
  if (extraChunk) {
    out << "LIST";
    PutLE(out, 5, 4);
    out << "INFOx" << '\0';  // five bytes and the pad byte
  }
  out << "data";
  PutLE(out, dataSize, 4);
  out << std::string(dataSize, '\x80');
}

inline void WriteOggPage(std::ofstream& out, uint8_t flags, uint64_t granule, std::string_view packet) {
  out << "OggS";
  out.put(0);
  out.put(static_cast<char>(flags));
  PutLE(out, granule, 8);
  PutLE(out, 1, 4);  // stream serial
  PutLE(out, 0, 4);  // page sequence
  PutLE(out, 0, 4);  // checksum, not checked by the length reader
  out.put(1);
  out.put(static_cast<char>(packet.size()));
  out << packet;
}

inline void WriteVorbis(const std::string& file, uint32_t sampleRate, uint64_t samples) {
  std::ofstream out = Create(file);
  std::string id = "\x01vorbis";
  id += std::string(4, '\0');  // version
  id += '\x01';                // channels
  for (int i = 0; i < 4; ++i) id += static_cast<char>((sampleRate >> (8 * i)) & 0xFF);
  id += std::string(14, '\0');  // bit rates, block sizes, framing
  WriteOggPage(out, 0x02, 0, id);
  WriteOggPage(out, 0x00, samples / 2, std::string(200, '\0'));
  WriteOggPage(out, 0x04, samples, std::string(100, '\0'));
}

}  // namespace soundfiles
