package plovik;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.time.LocalDateTime;
import java.time.format.DateTimeFormatter;

/** A post on a desktop: a picture and a text file that the player can send on. */
final class Post {
    private static final DateTimeFormatter STAMP = DateTimeFormatter.ofPattern("'post-'yyyyMMdd-HHmmss");

    private Post() {}

    /** Keeps both beside the capture, which lies in the data folder. Returns the kept picture, or null. */
    static Path keep(String text, String capturePath) {
        try {
            Path capture = Path.of(capturePath).toAbsolutePath();
            String name = unusedName(capture);
            Path picture = Files.copy(capture, capture.resolveSibling(name + ".png"));
            Files.writeString(capture.resolveSibling(name + ".txt"), text);
            return picture;
        } catch (IOException | InvalidPathException failure) {
            System.err.println("plovik: cannot keep the post: " + failure);
            return null;
        }
    }

    private static String unusedName(Path sibling) {
        String stamp = LocalDateTime.now().format(STAMP);
        String name = stamp;
        for (int count = 2; Files.exists(sibling.resolveSibling(name + ".png")); count++) name = stamp + "-" + count;
        return name;
    }
}
