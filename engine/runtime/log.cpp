/*
 * Sends each message to stderr, the open file and the registered captures, all held in one
 * process-wide state behind one mutex. Captures add themselves on construction and leave on
 * destruction, so the list's raw pointers stay valid. LogWrite takes the mutex itself, so code
 * that holds it must not log.
 */
#include "engine/runtime/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Host messages are posted, and refused with a line, from any thread.
struct LogState {
  std::mutex mutex;
  FILE* file = nullptr;
  bool toStderr = true;
  std::vector<LogCapture*> captures;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& Log() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void LogWrite(LogLevel level, std::string_view channel, std::string_view message) {
  LogState& s = Log();
  const std::lock_guard lock(s.mutex);
  auto emit = [&](FILE* out) {
    // The lengths are passed because a string_view need not end in a null character.
    std::fprintf(out, "%s %.*s: %.*s\n", LevelName(level), static_cast<int>(channel.size()), channel.data(),
                 static_cast<int>(message.size()), message.data());
  };
  if (s.toStderr) emit(stderr);
  if (s.file) {
    emit(s.file);
    // Flushed per line, so lines already written are not lost in the stdio buffer if the program
    // crashes.
    std::fflush(s.file);
  }
  for (LogCapture* c : s.captures) c->m_lines.push_back({level, std::string(channel), std::string(message)});
}

bool LogOpenFile(const std::string& path) {
  // The old file is closed first, so a failed open leaves no log file at all.
  LogCloseFile();
  FILE* file = std::fopen(path.c_str(), "a");
  if (!file) {
    // Logged before the lock is taken: LogWrite locks the same non-recursive mutex.
    LogWarning("log", "cannot open log file " + path);
    return false;
  }
  const std::lock_guard lock(Log().mutex);
  Log().file = file;
  return true;
}

void LogCloseFile() {
  const std::lock_guard lock(Log().mutex);
  if (Log().file) std::fclose(Log().file);
  Log().file = nullptr;
}

void LogSetStderr(bool enabled) {
  const std::lock_guard lock(Log().mutex);
  Log().toStderr = enabled;
}

LogCapture::LogCapture() {
  const std::lock_guard lock(Log().mutex);
  Log().captures.push_back(this);
}

LogCapture::~LogCapture() {
  const std::lock_guard lock(Log().mutex);
  auto& list = Log().captures;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts matching lines, not matches: a line holding the text twice adds one. An empty text
// matches each line.
size_t LogCapture::Count(std::string_view text) const {
  return static_cast<size_t>(std::count_if(m_lines.begin(), m_lines.end(), [&](const LogLine& line) {
    return line.message.find(text) != std::string::npos;
  }));
}

}  // namespace engine
