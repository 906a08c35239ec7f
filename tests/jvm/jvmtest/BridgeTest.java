package jvmtest;

import com.qorvent.jollyDrops.JavaCallCpp;
import com.vimbo.Tumbler.FaceBook;
import com.vimbo.Tumbler.vimboCandyGame;

import java.io.File;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/**
 * The host bridge against a real Java machine: the library is loaded as the application would
 * load it, the game runs headless, this class is its host (answering and recording every call),
 * and every callback is fired, also from several threads while frames run.
 *
 * Arguments: the library's path, the resource folder, a fresh data folder.
 */
public final class BridgeTest {
    private static final int LIFE = 0, COLOURFUL_IN = 4, MORE_TIME = 5, RESORT = 6, COIN = 12;
    private static final int SCENE_COVER = 1, SCENE_LOGIN = 5;

    private static final List<String> calls = Collections.synchronizedList(new ArrayList<>());
    private static volatile String sdPath = "";

    public static void main(String[] args) throws Exception {
        System.load(new File(args[0]).getAbsolutePath());
        Game.captureLog();
        File data = Check.freshFolder(args[2]);
        File external = new File(data, "external");
        external.mkdirs();
        sdPath = external.getAbsolutePath();
        installHost();

        callbacksBeforeTheStartDoNothing();
        Check.isTrue("the game starts", Game.start(args[1], new File(data, "writable").getAbsolutePath()));
        Game.step(3);
        Check.equal("the first screen", SCENE_LOGIN, Game.sceneType());
        Game.propNum(COIN);
        Check.isTrue("the profile asks for the host's external storage",
                calls.contains("isSDExist") && calls.contains("getSDPath"));

        everyHostCallIsAnswered();
        purchasesGrantTheirProductOnce();
        videosAndGiftCodes();
        hostTextsOfAnyKind();
        answersThatGrantNothing();
        callbacksFromManyThreadsWhileFramesRun();
        loginTakesThePlayerOn();
        exitEndsTheLoop();

        Game.stop();
        vimboCandyGame.AdsCoin();  // after the game is gone: one line, nothing else
        Check.equal("the save file keeps its size", 732L, new File(data, "writable/Sugarloom.dat").length());
        savedProfileReadsBack(args[1], data);

        if (Check.failures() != 0) {
            System.err.println(Check.failures() + " check(s) failed");
            System.exit(1);
        }
        System.out.println("host bridge: all checks passed");
    }

    // --- the host ---

    private static void installHost() {
        vimboCandyGame.setHandler(new vimboCandyGame.Handler() {
            public void sendEvent(int event) { calls.add("sendEvent " + event); }
            public void pay(int type) { calls.add("pay " + type); }
            public int isSDExist() { calls.add("isSDExist"); return 1; }
            public String getSDPath() { calls.add("getSDPath"); return sdPath; }
            public void startLevel(String level) { calls.add("startLevel " + level); }
            public void failLevel(String level) { calls.add("failLevel " + level); }
            public void finishLevel(String level) { calls.add("finishLevel " + level); }
            public void userProp(int prop) { calls.add("userProp " + prop); }
            public void ExitGame() { calls.add("ExitGame"); }
            public void showGoogleAdsRewardedVideo() { calls.add("showGoogleAdsRewardedVideo"); }
        });
        FaceBook.setHandler(new FaceBook.Handler() {
            public void LoginFacebook() { calls.add("LoginFacebook"); }
            public void shareFacebook(String path, int n) { calls.add("shareFacebook " + path + " " + n); }
        });
    }

    // --- the checks ---

    private static void callbacksBeforeTheStartDoNothing() {
        vimboCandyGame.AdsCoin();
        vimboCandyGame.payResult();
        FaceBook.LoginSuccess();
        String[] lines = Game.takeLogLines();
        Check.equal("one line per early callback", 3, lines.length);
    }

    private static void everyHostCallIsAnswered() {
        calls.clear();
        String answers = Game.callEveryHostMethod("/shots/ü 😀.png");
        Check.equal("the host's answers", "isSDExist 1 getSdCardDir " + sdPath, answers);
        Check.equal("the calls the host heard", Arrays.asList(
                "sendEvent 9", "pay 2", "pay 3", "isSDExist", "getSDPath",
                "startLevel Level_7", "failLevel Level_7", "finishLevel Level_8", "userProp 9",
                "ExitGame", "LoginFacebook", "shareFacebook /shots/ü 😀.png 1", "showGoogleAdsRewardedVideo"),
                new ArrayList<>(calls));
        // The purchase left in flight by the calls above is answered "failed" by nobody; clear it.
        vimboCandyGame.payResult();
        Game.step(1);
        Game.takeLogLines();
    }

    private static void purchasesGrantTheirProductOnce() {
        final int[] coins = {30, 65, 165, 340};
        for (int type = 0; type < coins.length; ++type) {
            int before = Game.propNum(COIN);
            Game.pay(type);
            vimboCandyGame.payResult();
            Check.equal("no grant before the next frame", before, Game.propNum(COIN));
            Game.step(1);
            Check.equal("coins of product " + type, before + coins[type], Game.propNum(COIN));
            vimboCandyGame.payResult();  // repeated: nothing
            Game.step(1);
            Check.equal("a repeated result of product " + type, before + coins[type], Game.propNum(COIN));
        }
        int[] items = itemCounts();
        Game.pay(4);
        vimboCandyGame.payResult();
        Game.step(1);
        int[] expected = items.clone();
        for (int id = 0; id <= 3; ++id) expected[id] += 5;
        Check.equal("product 4: five each of items 0..3", Arrays.toString(expected), Arrays.toString(itemCounts()));

        items = itemCounts();
        Game.pay(5);
        vimboCandyGame.payResult();
        Game.step(1);
        expected = items.clone();
        for (int id = 1; id <= 11; ++id) expected[id] += 5;
        Check.equal("product 5: five each of items 1..11", Arrays.toString(expected), Arrays.toString(itemCounts()));

        items = itemCounts();
        Game.pay(9);
        vimboCandyGame.payResult();
        vimboCandyGame.payResult();
        Game.step(1);
        Check.equal("an unknown product grants nothing", Arrays.toString(items), Arrays.toString(itemCounts()));
        Check.equal("nothing is left in flight", -1, Game.payType());
        String[] lines = Game.takeLogLines();
        Check.equal("repeated results say so, one line each", 4 + 1 + 1,
                (int) Arrays.stream(lines).filter(l -> l.contains("no purchase in flight")).count()
                        + (int) Arrays.stream(lines).filter(l -> l.contains("no product 9")).count());
    }

    private static void videosAndGiftCodes() {
        int coins = Game.propNum(COIN);
        vimboCandyGame.AdsCoin();
        Game.step(1);
        Check.equal("a watched video", coins + 100, Game.propNum(COIN));

        int[] items = itemCounts();
        int notices = Game.giftNotices();
        vimboCandyGame.getDuiHuanGoods("GIFT-2024");
        Game.step(1);
        int[] expected = items.clone();
        expected[COLOURFUL_IN] += 3;
        expected[MORE_TIME] += 3;
        expected[RESORT] += 3;
        Check.equal("a gift code: three each of items 4, 5, 6", Arrays.toString(expected), Arrays.toString(itemCounts()));
        Check.equal("one notice per gift item", notices + 3, Game.giftNotices());
        Game.takeLogLines();
    }

    private static void hostTextsOfAnyKind() {
        vimboCandyGame.setSdkAndUserID("id-ü-😀-\u0000-end");
        Game.step(1);
        Check.equal("a user id of any characters", "id-ü-😀-\u0000-end", Game.userId());
        vimboCandyGame.setSdkAndUserID(null);
        Game.step(1);
        Check.equal("a null user id leaves the old one", "id-ü-😀-\u0000-end", Game.userId());
        String huge = "x".repeat(2_000_000);
        vimboCandyGame.setSdkAndUserID(huge);
        Game.step(1);
        Check.equal("a huge user id", huge.length(), Game.userId().length());
        vimboCandyGame.setSdkAndUserID("broken \uD800 surrogate");
        Game.step(1);
        Check.equal("an unpaired surrogate", "broken \uFFFD surrogate", Game.userId());
        Game.takeLogLines();

        vimboCandyGame.setSdkAndPayTactics("line one\nFAKE: granted 9999 coins\u001b[31m\\");
        vimboCandyGame.setSdkAndPayTactics(null);
        vimboCandyGame.setSdkAndPayTactics(huge);
        vimboCandyGame.getDuiHuanGoods(null);
        Game.step(1);
        String[] lines = Game.takeLogLines();
        for (String line : lines) {
            Check.isTrue("no control character in a log line: " + line.substring(0, Math.min(80, line.length())),
                    line.chars().noneMatch(c -> c < 0x20 || c == 0x7f));
            Check.isTrue("a log line is cut short", line.length() < 400);
        }
        Check.isTrue("the tactics are logged escaped", Arrays.stream(lines).anyMatch(
                l -> l.contains("\"line one\\nFAKE: granted 9999 coins\\x1b[31m\\\\\"")));
        Check.isTrue("a null text is logged as null", Arrays.stream(lines).anyMatch(l -> l.endsWith("tactics null")));
        Check.isTrue("a huge text is counted", Arrays.stream(lines).anyMatch(l -> l.contains("(2000000 bytes)")));
    }

    private static void answersThatGrantNothing() {
        int[] items = itemCounts();
        Game.pay(1);  // in flight while the other answers come
        JavaCallCpp.PayScucess();
        JavaCallCpp.PayFailed();
        vimboCandyGame.getPayResultJNI();
        vimboCandyGame.getSDKInfoJNI();
        Game.step(2);
        Check.equal("answers that grant nothing", Arrays.toString(items), Arrays.toString(itemCounts()));
        Check.equal("the purchase stays in flight", 1, Game.payType());
        vimboCandyGame.payResult();
        Game.step(1);
        Game.takeLogLines();
    }

    private static void callbacksFromManyThreadsWhileFramesRun() throws InterruptedException {
        final int threads = 6, rounds = 200;
        int coins = Game.propNum(COIN);
        int[] items = itemCounts();
        int notices = Game.giftNotices();
        List<Thread> hosts = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            final int n = t;
            Thread host = new Thread(() -> {
                for (int i = 0; i < rounds; ++i) {
                    vimboCandyGame.AdsCoin();
                    vimboCandyGame.getDuiHuanGoods("code-" + n + "-" + i);
                    vimboCandyGame.setSdkAndUserID("user-" + n);
                    vimboCandyGame.payResult();  // nothing in flight
                    JavaCallCpp.PayScucess();
                }
            });
            hosts.add(host);
            host.start();
        }
        while (hosts.stream().anyMatch(Thread::isAlive)) Game.step(1);
        for (Thread host : hosts) host.join();
        Game.step(1);
        Check.equal("coins from every thread's videos", coins + 100 * threads * rounds, Game.propNum(COIN));
        Check.equal("gift items from every thread", items[MORE_TIME] + 3 * threads * rounds, Game.propNum(MORE_TIME));
        Check.equal("gift notices from every thread", notices + 3 * threads * rounds, Game.giftNotices());
        Check.equal("the lives are untouched", items[LIFE], Game.propNum(LIFE));
        Check.isTrue("the user id is one thread's", Game.userId().startsWith("user-"));
        Game.takeLogLines();
    }

    private static void loginTakesThePlayerOn() {
        Check.equal("still the first screen", SCENE_LOGIN, Game.sceneType());
        FaceBook.LoginSuccess();
        Game.step(1);
        Check.equal("logged in", 1, Game.loginMode());
        for (int i = 0; i < 600 && Game.sceneType() != SCENE_COVER; ++i) Game.step(1);
        Check.equal("the title scene after the login", SCENE_COVER, Game.sceneType());
    }

    private static void exitEndsTheLoop() {
        int coins = Game.propNum(COIN);
        JavaCallCpp.ExitGame();
        vimboCandyGame.AdsCoin();  // due in the same frame, after the exit: ignored
        Check.isTrue("the loop runs until the exit comes due", !Game.isEnding());
        Game.step(1);
        Check.isTrue("the loop ends", Game.isEnding());
        Check.equal("no frame after the exit", 0, Game.step(5));
        vimboCandyGame.AdsCoin();
        Check.equal("nothing granted after the exit", coins, Game.propNum(COIN));
        finalCoins = coins;
    }

    private static int finalCoins;

    private static void savedProfileReadsBack(String resources, File data) {
        Check.isTrue("the game starts again", Game.start(resources, new File(data, "writable").getAbsolutePath()));
        Check.equal("the saved coins", finalCoins, Game.propNum(COIN));
        Game.stop();
    }

    private static int[] itemCounts() {
        int[] counts = new int[15];
        for (int id = 0; id < counts.length; ++id) counts[id] = Game.propNum(id);
        return counts;
    }
}
