package spindrop.test;

import java.util.ArrayList;
import java.util.List;
import java.util.Locale;

// Stands in for the app's activity: one public method per call name, each
// recording what it received. Some answer at once through the native
// message entry, as the publisher's layer does.
public class TestActivity {
    private static final TestActivity current = new TestActivity();
    private static final List<String> received = new ArrayList<>();
    private final TestVibrator vibrator = new TestVibrator();

    public static Object currentActivity() { return current; }

    // Everything received since the last call, one "name|parameter" per line.
    public static synchronized String takeReceived() {
        String all = String.join("\n", received);
        received.clear();
        return all;
    }

    public static void setLocale(String language, String country) {
        Locale.setDefault(new Locale(language, country));
    }

    static synchronized void record(String line) { received.add(line); }

    public Object getSystemService(String name) { return "vibrator".equals(name) ? vibrator : null; }

    public void onReady(String p) { record("onReady|" + p); }
    public void ADShowAlert(String p) { record("ADShowAlert|" + p); }
    public void ADShowNative(String p) { record("ADShowNative|" + p); }
    public void TestADShowNative(String p) { record("TestADShowNative|" + p); }
    public void onReqOperate(String p) { record("onReqOperate|" + p); }

    public void TestADShowVideo(String p) {
        record("TestADShowVideo|" + p);
        HostBridge.sendMessage("callMsg", p);
    }

    public void onChannelInfo(String p) {
        record("onChannelInfo|" + p);
        HostBridge.sendMessage("callChannel", "{\"channelName\":\"oppo\",\"mail\":\"客服@例子.中国\"}");
    }

    public void ADShowQuit(String p) { throw new IllegalStateException("quit refused: " + p); }

    // Not a call target: the wrong parameter type, so it must not be found.
    public void onLogout(int p) { record("onLogout(int)"); }
}
