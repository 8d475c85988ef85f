package plovik;

import java.util.List;
import java.util.Locale;
import java.util.Map;

/** The player's language as the game's code. It is read from the environment, so no locale has to be installed. */
final class Language {
    private static final int JAPANESE = 1;
    private static final int ENGLISH = 2;
    private static final int TRADITIONAL_CHINESE = 3;
    private static final int SIMPLIFIED_CHINESE = 4;

    private static final List<String> VARIABLES = List.of("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG");
    private static final List<String> TRADITIONAL_REGIONS = List.of("tw", "hk", "mo");

    private Language() {}

    static int code(Map<String, String> environment) {
        for (String variable : VARIABLES) {
            // LANGUAGE is a list of preferences, of which the first counts.
            for (String locale : environment.getOrDefault(variable, "").split(":")) {
                if (!locale.isEmpty()) return codeOfLocale(locale);
            }
        }
        return ENGLISH;
    }

    /** A locale's name is language[_REGION][.encoding][@variant]. */
    private static int codeOfLocale(String locale) {
        String[] parts = locale.toLowerCase(Locale.ROOT).split("[-_.@]", -1);
        if (parts[0].equals("ja")) return JAPANESE;
        if (!parts[0].equals("zh")) return ENGLISH;
        return parts.length > 1 && TRADITIONAL_REGIONS.contains(parts[1]) ? TRADITIONAL_CHINESE : SIMPLIFIED_CHINESE;
    }
}
