package jvmtest;

import com.vimbo.Tumbler.vimboCandyGame;

import java.io.File;
import java.util.Arrays;

/**
 * The game inside a host that lacks the methods it calls: every call does nothing and answers
 * 0 or "", the game runs on, and the host's callbacks still arrive.
 *
 * Arguments: the library's path, the resource folder, a fresh data folder.
 */
public final class BareHostTest {
    public static void main(String[] args) throws Exception {
        System.load(new File(args[0]).getAbsolutePath());
        Game.captureLog();
        File data = Check.freshFolder(args[2]);
        Check.isTrue("the game starts", Game.start(args[1], data.getAbsolutePath()));
        Game.step(3);
        Check.equal("the questions are answered 0 and \"\"", "isSDExist 0 getSdCardDir ",
                Game.callEveryHostMethod("shot.png"));
        String[] lines = Game.takeLogLines();
        Check.isTrue("a missing method is named", Arrays.stream(lines).anyMatch(l -> l.contains("no method pay(I)V")));
        Check.isTrue("a missing class is named",
                Arrays.stream(lines).anyMatch(l -> l.contains("no class with LoginFacebook")));
        int coins = Game.propNum(12);
        Check.isTrue("the save stays in the writable folder", new File(data, "Sugarloom.dat").isFile());
        vimboCandyGame.AdsCoin();
        Game.step(1);
        Check.equal("a video is still rewarded", coins + 100, Game.propNum(12));
        Check.equal("frames run on", 10, Game.step(10));
        Game.stop();
        if (Check.failures() != 0) System.exit(1);
        System.out.println("bare host: all checks passed");
    }
}
