package spindrop.test;

// Stands in for the system vibrator service.
public class TestVibrator {
    public void vibrate() { TestActivity.record("vibrate"); }
    public void vibrate(long milliseconds) { TestActivity.record("vibrate|" + milliseconds); }
    public void vibrate(long[] pattern, int repeat) {
        StringBuilder line = new StringBuilder("vibrate|");
        for (long ms : pattern) line.append(ms).append(',');
        TestActivity.record(line.append(repeat).toString());
    }
    public void cancel() { TestActivity.record("cancel"); }
}
