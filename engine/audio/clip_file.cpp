#include "engine/audio/clip_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace engine {

namespace {

uint32_t ReadLE32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t ReadLE64(const unsigned char* p) { return uint64_t(ReadLE32(p)) | uint64_t(ReadLE32(p + 4)) << 32; }

bool StartsWith(const std::vector<unsigned char>& bytes, size_t at, std::string_view text) {
  return at + text.size() <= bytes.size() && std::memcmp(bytes.data() + at, text.data(), text.size()) == 0;
}

std::vector<unsigned char> ReadBytes(std::ifstream& in, std::streamoff from, size_t count) {
  std::vector<unsigned char> bytes(count);
  in.seekg(from);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  in.clear();
  return bytes;
}

// RIFF chunks follow the 12-byte "RIFF" <size> "WAVE" header, each an id, a
// size and the body padded to an even length. The byte rate of "fmt " over
// the size of "data" is the length. Only the chunk headers are read: a
// music file can be tens of megabytes.
std::optional<float> WaveLength(std::ifstream& in, std::string& problem) {
  uint32_t byteRate = 0;
  for (std::streamoff at = 12;;) {
    const std::vector<unsigned char> chunk = ReadBytes(in, at, 20);
    if (chunk.size() < 8) break;
    const uint32_t size = ReadLE32(&chunk[4]);
    if (StartsWith(chunk, 0, "fmt ") && chunk.size() >= 20) byteRate = ReadLE32(&chunk[16]);
    if (StartsWith(chunk, 0, "data")) {
      if (byteRate == 0) break;
      return static_cast<float>(static_cast<double>(size) / byteRate);
    }
    at += 8 + static_cast<std::streamoff>(size) + (size & 1u);
  }
  problem = "WAVE file without a format and data chunk";
  return std::nullopt;
}

// An Ogg page: "OggS", version, flags, the granule position (samples decoded
// by the end of the page) at byte 6, ..., the segment count at byte 26 and
// the segment table. The first packet of a Vorbis stream is its
// identification header with the sample rate; the last page's granule
// position is the stream's sample count.
constexpr size_t kOggPageHeader = 27;
constexpr size_t kOggMaxPage = 65307;

std::optional<float> VorbisLength(std::ifstream& in, const std::vector<unsigned char>& head, std::string& problem) {
  const size_t packet = head.size() < kOggPageHeader ? head.size() : kOggPageHeader + head[26];
  if (!StartsWith(head, packet, "\x01vorbis") || packet + 16 > head.size()) {
    problem = "Ogg file that is not Vorbis";
    return std::nullopt;
  }
  const uint32_t sampleRate = ReadLE32(&head[packet + 12]);

  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  const std::streamoff tailStart = std::max<std::streamoff>(0, size - static_cast<std::streamoff>(kOggMaxPage));
  const std::vector<unsigned char> tail = ReadBytes(in, tailStart, static_cast<size_t>(size - tailStart));
  for (size_t at = tail.size() < kOggPageHeader ? 0 : tail.size() - kOggPageHeader + 1; at-- > 0;) {
    if (!StartsWith(tail, at, "OggS")) continue;
    if (sampleRate == 0) break;
    return static_cast<float>(static_cast<double>(ReadLE64(&tail[at + 6])) / sampleRate);
  }
  problem = "Ogg Vorbis file without a last page";
  return std::nullopt;
}

}  // namespace

std::optional<float> ReadClipLength(const std::string& file, std::string& problem) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "cannot open " + file;
    return std::nullopt;
  }
  const std::vector<unsigned char> head = ReadBytes(in, 0, 4096);
  if (StartsWith(head, 0, "RIFF") && StartsWith(head, 8, "WAVE")) return WaveLength(in, problem);
  if (StartsWith(head, 0, "OggS")) return VorbisLength(in, head, problem);
  problem = "not a WAVE or Ogg Vorbis file";
  return std::nullopt;
}

}  // namespace engine
