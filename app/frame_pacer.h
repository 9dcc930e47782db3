#pragma once
// Keeps the windowed loop to the display's rate, as a phone game runs: one
// frame per refresh, asleep in between. Where the driver's vsync makes every
// swap wait for the display, the loop goes as fast as the swaps let it and
// never sleeps. Where it does not (no swap interval, as with Xvfb's
// software GL, where a level ran at 82 frames a second unpaced on a fast
// machine, or one the driver takes and ignores), the pacer sleeps to a
// 60 Hz deadline.
//
// Which of the two holds is measured, not assumed: a frame that waited for
// the display lasts, from its start to the end of its swap, nearly a whole
// refresh period however little work it did. The pacer watches the median
// of that time over the last 30 frames: at 90 % of a period or more the
// loop is left alone, as it also is when its frames take that long by
// their own work (a cap would not hold such a loop back, only sleep after
// its quicker frames); below 80 % it is capped. A capped loop with a swap
// interval measures again every 10 seconds, unpaced (a window shown again,
// a compositor that starts pacing, a display faster than the cap).
//
// Only the windowed run is paced: offscreen runs, the gallery and tests
// step a virtual clock as fast as they can.
#include <optional>
#include <vector>

// The clock the pacer reads and sleeps on; tests give it a virtual one.
class PacerClock {
 public:
  virtual ~PacerClock() = default;
  virtual double Now() = 0;  // seconds on a steady clock
  virtual void SleepUntil(double seconds) = 0;
};

// The process's steady clock.
class SteadyPacerClock final : public PacerClock {
 public:
  double Now() override;
  void SleepUntil(double seconds) override;
};

struct FramePacerDef {
  bool vsyncRequested = true;  // the driver took a swap interval of one
  int displayHz = 0;           // the display's refresh rate; 0 when it does not say (60 is assumed)
  double capHz = 60.0;         // the rate a loop without vsync keeps to
};

class FramePacer {
 public:
  enum class Mode {
    Measuring,  // unpaced, finding out whether the swaps wait for the display
    Unpaced,    // the swaps pace the loop, or its frames take as long anyway
    Capped,     // the pacer sleeps to the cap's deadlines
  };

  FramePacer(PacerClock& clock, const FramePacerDef& def);

  // Called once a frame right after its swap, with the clock's time when the
  // frame began; sleeps until the next frame is due when capped.
  void EndFrame(double frameStart);
  Mode CurrentMode() const { return m_mode; }

 private:
  void Measure(double busy);
  double MedianBusy() const;
  bool TakesFullFrames() const;
  void Switch(Mode mode, double frameStart);
  void StartMeasuring();
  void SleepToDeadline();
  // Logs the way frames are paced when it differs from the last one logged.
  void Report();

  PacerClock& m_clock;
  FramePacerDef m_def;
  double m_fullFrame;  // seconds: a refresh period, or the cap's period if shorter
  Mode m_mode = Mode::Measuring;
  std::optional<Mode> m_reportedMode;
  std::vector<double> m_busy;  // the last frames' start-to-swap times, oldest overwritten first
  size_t m_nextBusy = 0;
  double m_deadline = 0.0;  // when the next capped frame is due
  int m_cappedFrames = 0;
};
