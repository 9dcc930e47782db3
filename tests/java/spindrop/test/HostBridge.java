package spindrop.test;

// The app's entry for messages from the native layer to the game.
public class HostBridge {
    public static native void sendMessage(String method, String argument);
}
