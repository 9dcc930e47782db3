/*
 * Boils the collected frame times down to one line of text, sorting a copy so the recorded order
 * stays.
 */
#include "app/frame_times.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

std::string FrameTimes::Summary() const {
  if (m_seconds.empty()) return "no frames";
  std::vector<double> sorted = m_seconds;
  std::sort(sorted.begin(), sorted.end());
  const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
  // With 50 frames, 49.5 truncates to index 49, the longest frame.
  const size_t p99 = std::min(sorted.size() - 1, static_cast<size_t>(static_cast<double>(sorted.size()) * 0.99));
  char text[128];
  std::snprintf(text, sizeof text, "%zu frames, mean %.2f ms, 99th percentile %.2f ms", sorted.size(), mean * 1e3,
                sorted[p99] * 1e3);
  return text;
}
