#pragma once
// Keeps the windowed loop to the display's rate, as a phone game runs: no
// more frames than the display shows, asleep in between, and never fewer
// than the loop would make on its own. Where the driver's vsync makes every
// swap wait for the display, the swaps pace the loop and it never sleeps.
// Where they do not (no swap interval, or one the driver takes and ignores,
// as Xvfb's software GL does), the pacer sleeps to the display's deadlines
// (60 a second when the display does not say its rate).
//
// Whether to sleep is decided by the loop's own speed, measured: the mean
// time from a frame's start to the end of its swap over the last 30 frames
// is how long the loop takes a frame unpaced, whether its work or a swap
// waiting for the display takes that time. Only a loop at least a tenth
// faster than the display is capped; a capped loop whose frames would come
// less than 3 % faster than the display is left alone again. The mean, not
// the median, decides: a few long frames among quick ones slow the
// unpaced loop too, and a cap must not count on the quick ones alone.
// Capped, the frames are due one display period apart on a fixed schedule,
// so time lost in a long frame is made up by the quick ones after it, up
// to a quarter of a second: the capped loop keeps the unpaced one's rate
// when that is below the display's. A capped loop with a swap interval
// measures again every 10 seconds, unpaced (a window shown again, a
// compositor that starts pacing).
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
};

class FramePacer {
 public:
  enum class Mode {
    Measuring,  // unpaced, finding out how fast the loop goes on its own
    Unpaced,    // the loop is no faster than the display: the swaps or its own work pace it
    Capped,     // the pacer sleeps to the display's deadlines
  };

  FramePacer(PacerClock& clock, const FramePacerDef& def);

  // Called once a frame right after its swap, with the clock's time when the
  // frame began; sleeps until the next frame is due when capped.
  void EndFrame(double frameStart);
  Mode CurrentMode() const { return m_mode; }
  // The time the pacer has put the loop to sleep for, in seconds.
  double SleptSeconds() const { return m_slept; }

 private:
  void Measure(double busy);
  double MeanBusy() const;
  void Switch(Mode mode, double frameStart);
  void StartMeasuring();
  void SleepToDeadline();
  // Logs the way frames are paced when it differs from the last one logged.
  void Report();

  PacerClock& m_clock;
  FramePacerDef m_def;
  double m_period;  // seconds between the display's refreshes
  Mode m_mode = Mode::Measuring;
  std::optional<Mode> m_reportedMode;
  std::vector<double> m_busy;  // the last frames' start-to-swap times, oldest overwritten first
  size_t m_nextBusy = 0;
  double m_deadline = 0.0;  // when the next capped frame is due
  int m_cappedFrames = 0;
  double m_slept = 0.0;
};
