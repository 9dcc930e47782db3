#pragma once
// Frame times of a run, for the line the app logs when it ends.
#include <string>
#include <vector>

class FrameTimes {
 public:
  void Add(double seconds) { m_seconds.push_back(seconds); }
  size_t Count() const { return m_seconds.size(); }
  // "N frames, mean X ms, 99th percentile Y ms"; "no frames" when empty.
  std::string Summary() const;

 private:
  std::vector<double> m_seconds;
};
