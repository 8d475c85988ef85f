# shellcheck shell=bash
# Wordless voices, each with its own tune.

# say NAME SYLLABLES [REVERBERANCE]
say() {
    voice 0 0 "$2"
    save "$1" -16 reverb "${3:-15}"
}

# The goddess laughs and cheers.
say line-girl1-line-girl1-ufufu1 "mu:120:E5,G5 40 huu:130:A5,G5 30 huu:130:G5,F5 30 huuu:260:F5,G5,D5" 65
say game-healer-win1 "ia:170:D5,A5 70 a:110:G5 iaai:480:A5,D6,D6,B5" 65

# Please; thank you
say onegaishimasu_01 "o:100:C5 me:110:E5 ai:190:G5,G5 hi:90:F5 maau:340:E5,D5,G5"
say arigatougozaimasu_06 "a:100:D5 i:90:A5 a:110:F#5 20 oo:200:E5,F#5 maai:360:G5,A5,D5"

# Surprise and protest
say are_01 "a:110:C5 20 ee:230:C5,A5"
say are_02 "a:150:F5,D5 30 ee:340:D5,C5,C6"
say arere_01 "a:100:D5 15 e:110:F5,E5 15 ee:280:E5,D5,B5"
say chottoo_01 "hio:130:A5,G5 100 ooo:380:F5,G5,C5"
say doki_01 "o:80:A4,C5 60 i:110:A5,C6"
say hya_01 "hiaaa:270:G5,E6,B5"
say ijiwaru_01 "i:100:D5 10 i:100:G5 ua:140:G5,A5 uu:300:F5,C5,D5"
say mattakumou_03 "ma:110:C5,D5 80 a:90:G5 20 u:80:E5 moou:360:F5,E5,A4"
say migi_01 "mi:130:G5,A5 25 i:170:E5,D5"
say migi_02 "mi:110:D5,E5 25 ii:280:A5,B5,G5"
say nmou_01 "m:150:A4,C5 moou:350:G5,F5,B4"
say oi_02 "ooi:260:B4,F#5,D5"
say ee_01 "eee:520:B4,A4,D5,A5"
say ehe_01 "e:90:F5,G5 40 hee:190:C6,A5"
say haa_06 "ahaah:620:F5,D5,A4,F4"
say kora_01 "o:110:D5,F5 20 aa:240:B5,A5,D5"
say kyuukei_05 "iuu:260:C5,G5,G5 50 eei:380:E5,E5,C5"
say yada_01 "ia:150:E5,A5 25 aa:300:D5,F5,C5"
