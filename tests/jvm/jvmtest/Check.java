package jvmtest;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Comparator;
import java.util.stream.Stream;

/** Counts failed checks and says what each one was. */
final class Check {
    private static int failures = 0;

    private Check() {}

    static void equal(String what, Object expected, Object actual) {
        if (expected == null ? actual == null : expected.equals(actual)) return;
        ++failures;
        System.err.println("FAILED " + what + ": expected <" + expected + "> got <" + actual + ">");
    }

    static void isTrue(String what, boolean condition) {
        if (condition) return;
        ++failures;
        System.err.println("FAILED " + what);
    }

    static int failures() { return failures; }

    /** The folder, emptied of what an earlier run left in it. */
    static File freshFolder(String path) throws IOException {
        Path root = Paths.get(path);
        if (Files.exists(root)) {
            try (Stream<Path> walk = Files.walk(root)) {
                for (Path p : walk.sorted(Comparator.reverseOrder()).toArray(Path[]::new)) Files.delete(p);
            }
        }
        Files.createDirectories(root);
        return root.toFile();
    }
}
