package com.vimbo.Tumbler;

import android.content.res.AssetManager;
import android.os.Bundle;

import com.qorvent.jollyDrops.JavaCallCpp;

import org.libsdl.app.SDLActivity;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/**
 * The application's activity: SDL runs the game's loop in libmain.so; this class answers the
 * game's host calls. Payments, the social network, ads and analytics are not wired to any
 * provider here: a purchase, a login or a video is answered "failed" or not at all, which the
 * game treats as nothing granted. A real application puts its providers in these handlers.
 */
public class SugarloomActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_ttf", "SDL2_mixer", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        unpackContent();
        vimboCandyGame.setHandler(new vimboCandyGame.Handler() {
            @Override
            public void pay(int type) { JavaCallCpp.PayFailed(); }

            @Override
            public void ExitGame() { JavaCallCpp.ExitGame(); }
        });
        FaceBook.setHandler(new FaceBook.Handler() {});
        super.onCreate(savedInstanceState);
    }

    // The content goes from the package's assets to the folder the game reads it from
    // (SDL_GetPrefPath's "Resources"), once per installed version.
    private void unpackContent() {
        File target = new File(getFilesDir(), "Resources");
        File stamp = new File(target, ".version-" + BuildConfigVersion.CODE);
        if (stamp.exists()) return;
        try {
            copyAssets(getAssets(), "Resources", target);
            stamp.createNewFile();
        } catch (IOException e) {
            android.util.Log.e("Sugarloom", "cannot unpack the content", e);
        }
    }

    private static void copyAssets(AssetManager assets, String path, File target) throws IOException {
        String[] children = assets.list(path);
        if (children == null || children.length == 0) {
            target.getParentFile().mkdirs();
            try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(target)) {
                byte[] buffer = new byte[64 * 1024];
                for (int n; (n = in.read(buffer)) > 0;) out.write(buffer, 0, n);
            }
            return;
        }
        target.mkdirs();
        for (String child : children) copyAssets(assets, path + "/" + child, new File(target, child));
    }

    /** The installed version, so that an update unpacks its content again. */
    private static final class BuildConfigVersion {
        static final int CODE = 1;
    }
}
