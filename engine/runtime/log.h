#pragma once
// The engine's log: plain UTF-8 lines, one per message, to stderr and to a
// log file in the app's data folder. Tests capture lines with LogCapture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Writes one line "<level> <channel>: <message>". The message is used as it
// stands; game code writes its own lines (often in Chinese) through LogInfo.
void LogWrite(LogLevel level, std::string_view channel, std::string_view message);

inline void LogInfo(std::string_view channel, std::string_view message) { LogWrite(LogLevel::Info, channel, message); }
inline void LogWarning(std::string_view channel, std::string_view message) {
  LogWrite(LogLevel::Warning, channel, message);
}
inline void LogError(std::string_view channel, std::string_view message) {
  LogWrite(LogLevel::Error, channel, message);
}

// Opens (appending) the log file; lines before this go to stderr only.
// Returns false, and logs why, when the file cannot be opened.
bool LogOpenFile(const std::string& path);
void LogCloseFile();
// Tests and headless runs silence stderr; the file and captures still see every line.
void LogSetStderr(bool enabled);

struct LogLine {
  LogLevel level;
  std::string channel;
  std::string message;
};

// Records every line written while it lives (captures nest; each sees all
// lines). Lines may come from any thread; read them once those have finished.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return m_lines; }
  // True when some line's message contains the text.
  bool Contains(std::string_view text) const;
  size_t Count(std::string_view text) const;
  void Clear() { m_lines.clear(); }

 private:
  friend void LogWrite(LogLevel, std::string_view, std::string_view);
  std::vector<LogLine> m_lines;
};

}  // namespace engine
