#include "engine/runtime/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
  FILE* file = nullptr;
  bool toStderr = true;
  std::vector<LogCapture*> captures;
};

LogState& State() {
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
  LogState& s = State();
  auto emit = [&](FILE* out) {
    std::fprintf(out, "%s %.*s: %.*s\n", LevelName(level), static_cast<int>(channel.size()), channel.data(),
                 static_cast<int>(message.size()), message.data());
  };
  if (s.toStderr) emit(stderr);
  if (s.file) {
    emit(s.file);
    std::fflush(s.file);
  }
  for (LogCapture* c : s.captures) c->m_lines.push_back({level, std::string(channel), std::string(message)});
}

bool LogOpenFile(const std::string& path) {
  LogCloseFile();
  State().file = std::fopen(path.c_str(), "a");
  if (!State().file) {
    LogWarning("log", "cannot open log file " + path);
    return false;
  }
  return true;
}

void LogCloseFile() {
  if (State().file) std::fclose(State().file);
  State().file = nullptr;
}

void LogSetStderr(bool enabled) { State().toStderr = enabled; }

LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() {
  auto& list = State().captures;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

size_t LogCapture::Count(std::string_view text) const {
  return static_cast<size_t>(std::count_if(m_lines.begin(), m_lines.end(), [&](const LogLine& line) {
    return line.message.find(text) != std::string::npos;
  }));
}

}  // namespace engine
