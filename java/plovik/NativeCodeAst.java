package plovik;

/** The advertisement helper. The desktop shows no advertisements, so every request is accepted and dropped. */
public final class NativeCodeAst {
    private NativeCodeAst() {}

    public static int CHECK_ADMOB_MOVIE_READY_Jni() { return 0; }

    public static void INIT_ADMOB_MOVIE_Jni() {}
    public static void PLAY_ADMOB_MOVIE_Jni() {}
    public static void INIT_ADMOB_BNR_Jni() {}
    public static void DISP_ADMOB_BNR_Jni() {}
    public static void HIDE_ADMOB_BNR_Jni() {}
    public static void INIT_ADMOB_POP_Jni() {}
    public static void DISP_ADMOB_POP_Jni() {}
    public static void INIT_ADFURI_BNR_Jni() {}
    public static void DISP_ADFURI_BNR_Jni() {}
    public static void HIDE_ADFURI_BNR_Jni() {}
    public static void INIT_ADFURI_PNL_Jni() {}
    public static void DISP_ADFURI_PNL_Jni() {}
    public static void HIDE_ADFURI_PNL_Jni() {}
    public static void INIT_ASTA_SF_Jni() {}
    public static void DISP_ASTA_SF_Jni() {}
    public static void HIDE_ASTA_SF_Jni() {}
}
