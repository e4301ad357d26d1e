/*
 * Holds the text of the seeded emblem as a constant list and hands it out by reference. CodStema
 * walks the list and writes one POZE_DETALII row per piece, with rising keys, so the order here
 * becomes the key order in the table. The text is whole only when the pieces are joined in that
 * order with nothing between them, since the cuts fall in the middle of the running text. A
 * changed text reaches only databases where the header is missing or has no pieces, because
 * CodStema leaves a filled header alone.
 */
#include "Stema.h"

namespace schema::valori {

// The emblem drawn for the program (a shield in three bands under a crown), 160 x 200 JPEG,
// in the picture text encoding, cut into pieces of at most 3,200 characters.
const QStringList &PieseStema()
{
    // Each QStringLiteral is one list entry and so one row. The quoted lines inside it are joined
    // by the compiler with no character between them, so the line breaks seen here are not part of
    // the text. The first two pieces have 32 lines of 100 characters, 32 x 100 = 3,200, which is
    // exactly the limit; the third holds the short remainder. Adding even one character to a full
    // piece means moving text on to the next one. Letter case, plus and minus signs all count, so
    // the lines must not be reformatted or edited by hand.
    static const QStringList piese = {
        QStringLiteral(
            "RVA+++++zxXzs++EGYN7FU+-+E2+M+-U++1zqk-1++I1-+E2+kI2-+E3-EI4-kk6-kQ5-kw90kYA2EwG2V2D2F2H3VkL2lEO3F2F"
            "402M4VoR5lwT2lQW706S7-kS5lvzqk-1+EI3-EQ4-ks60+sS3-2I5VsS5VsS5VsS5VsS5VsS5VsS5VsS5VsS5VsS5VsS5VsS5VsS"
            "5VsS5VsS5VsS5VsS5Vvzk++F0+16+8+1+G6++V2-+l2-zwE+5k+++EI-+E2-+E2+++++++++++20+kE3-UQ60Ec9zwE+hF+++U21"
            "+k62+kI3-+E+++3x+E61++EF-F6VAI242p3V-m7l318-YO266o8lkFJGoT+YAq7mUUY83VQM4FcZ7WQc8GcoBHMrC1YuEoF3FYR6"
            "GIdHJ3JKJpVNKaBYNKNbO4ZeQrFpRbRsSLe1V6K4VsW7Wd8HZ7KKZtWNae8Xd8KaduWdef8nh9KqhvWtig91lAL4lwX7mh9HpBLK"
            "pxXNqi5WsyHZtiTcuSflwjDoxTPryDbuzwE+5k2++k2-+E2-+E2-+E++++++++20+kE3-UQ60Ec9zwE+hF2++U20-+E1-+Q3-+E+"
            "+E7r++20+l22-G2l-V7-IERVQFAWAc26328FcP5-0GAnIj+JMb9F0VMYBC2ZwFQM4Fca7mUd8XIqBnUtCYB2FIN5G2Z8IpFJJZRM"
            "KJdXN4JaNqVdObBoRLNrS5ZuUcC2VMO5W6a8YdCIZNOLa7aOceCYdOObe8aegfCohPOri9aukgD2lQP5mAb8ohDIpRPLqBbOsiDY"
            "tSPbuCbewjDoxTPryDbuzxc+1+A-++6F+l2+Dk1v9cccc+8888+0WWWU+fnHlBwIooHlhDdFolffGfA8ZvRF59lGAAw1i+CjTfuM"
            "DQy8RLUo5kvTulQQdOEh7hzjBz0jsb+z4jb1FxEglOjQridKXLZr6plQgomt9iQbDBTCQEthIkAMFcz2rTtTw2x99w74iqtv5ojd"
            "KcKKeuT3TuRRFrBfAiuCGAt-5yDhqfnTsbSDfXvL9sNw8nULWwLhwj8qkzi9ujw+myjHnCopKTFzhATVjlF-dg3s0hn27Z8wxLET"
            "khXiATKbuTQO9MqmkELxc3577bIZXr7CSHLWszWaRL18B09IrjtSVqIAfX0dSPiZgSYz15lxQTOsj1DWeQ4wPWmjasKt5xljFztz"
            "LfuFeicKKZOT9TuXRFqpf0iuGGEs+5yDhrftip0soKyhaUbjvEeSEFCc8bgEQw4aLSenulxaXwGS86BGUgk3hcXAcLXcvXy7gRnb"
            "uoM1WaR91CBS9QphtycuyJlbIj-qHrDIz1DlHHKz4o4Z1H4hh8j+mKJp8QD96cnmCk6uRybfUSZpwjOle3aPJ9amp8oKwh73i9NZ"
            "aL6R1YMtfuDw9Oj-frVqkpWrsGvVKHPz+5KzWLw1YTVLhQDNhIloNehwGRzZzk++sgkkYO1HVgOJ333TFbaVFFFE+IIII+3333+5"
            "mjw+h4T4bllsMy7Rzk05z1ydlOLMuQY8YfOlmhAnld6KMm8qAPw+15GjBTw+Vcfsczw+EsTyIqqzyBIThQTwZgwHzk1PdzuHEpsn"
            "LjtJZJ53oLCPOORh9RZt5asn4HcHIMdP5grz++oJwITyVkzwdhhzwOczsO8y8Dw+oC5z+7HPPzspLXB3SZzexVjtdTSjwXZzhCfq"
            "LsztbgBryo1wGPiqYhfflH3QEG9hYXZoepNL5cEMg2JNw5S7TWDsjypTw6vNu3SzNBbbzk12XoqDNjrPTjl1CRfRDGj3OyUTqDDy"
            "NdzvRDw+qhLmr4K1dNDYxP5oJnHVmqthJf8ALhNvDjiSZZC8eMf3kcGoHjht7ggzMDXPzk-+5Ejz++JOHzw+2ITMDXPz+B+5Ejw+"
            "kJOHzk12JvlFLsPz+8yMvzbnHzw++LzwYTNTqJHz+7dTTzk1kTv-wPTyU1cLzUeobzsWXv-wPTw+c+u3zk00fGTz+6WjS88DxTAR"
            "zk+yOTw+s0zz+76Dv8dznGyzzU5nRsapbscS4zgzxhOTcJfxdrSJzk+GLH5rPQNyv4QTS5Lpd9HspT3eohcvOpwElKw2OvMsshBg"
            "pJ-u+0D+3RRyojw+wmzz+BjDzh8j4uyymDBuiAkIAF82J8JvqJZcqizYTItRkNUgLVcpOYtrRyevhTmbRzw+0wzX1zoB5zYVOTw+"
            "liXz+6LbwMTyVczwY9Hz+CBpkZ3SjxSeRYRbycCLTnnyyDw+wWRrzk+9nyADzEoTyG3dzk14uvzxbjslyDT25lFgT1LWLIMhGhPx"
            "7JyOqWWO3YWSEAdXJQtqM6CShS0prTvArz7kLVzz+9STzGGKiX1MaJKJaTCQHwAMH8Q74hFZ7hmGpOhOnTF9gTQR333Rdw83333+"
            "5kPyplzmKnlDzk-ibzdB1LXBSnThQTw+7PD2zk1quTw+dB1LXBTMwDTvh9z2zk+YS5aTwJSbug8888xows8yUTqDDyNdzk0rHzqh"
            "LnxLo1yltznBDzPdzk0pey1wHTw+YZwJzk-iTyb65hQDTwX4bwzz+2Zbo1FFFLwZbuQ3333+5XTvGzw+n9zz+4wzyoewPfqHxdTz"
            "+7ZzzhtzxdJsrLv-khzm8eLz+4xzuInx1m9z+50bwznMIIIJx+Si3RrynBzmQ3sTzk0rbzoYZfV8vjw+NaztC0wDzk1PnzuGGpqs"
            "5y6zEy5syzt3oDw+4jw+oaFxloIIJudyF-FFFE-w4zhQTwZgwHzxibzdB1LXBSnThQTwZgwHzk1PdzuHEpsnLqD1ryvGzk+Hz75V"
            "tbz3Ldyf0WWWjRDC0jc5xXnz+7abzhozxfJwzJx+zgSTwnHz+BibzhOjUz2rzYZwJzqtzk0b65hQDTw+6ldzDzoZbo1FFFLwZbuQ"
            "3333+5XTvGzz+19z+Dqwzk1h8j4uxYzOLztZzk1vSTw+qZLXRTg50rz6edTxjTw+dHDoD6jxkdzDwq3333TE5fVLRzgnTwb-S5zy"
            "rbzoYZfV8vjxaPzYs9kzzk-jDzd79LPUTsXx1sTXvzYLEzlfzk-7YTQR333SeTYEIIII+T-jvL5z+0KnlDw+xibz+8HEpsnLgrvL"
            "5z7PD2zz+4uTyYoBSApxXkxziojwHz75Vtbz+-JuTekcccfrHnUfu-zMwztabzhozk1OpTDpTEDv5bzAozw+PdzvKfsDlBzt7T3T"
        ),
        QStringLiteral(
            "xiTyb65hQDTwX4bwzk1oZbo1FFFLwZbuQ3333+5XTvGzzAjz+DPnzk0oewPfqHxdTzaLzk1htzw+OJSBpykQ9Tw+6edTxjTyZAzE"
            "wWzr0bwznMIIIJx+Si3RrynBzk+b-S5z+Dhtzk1GGKi2fizqNjw+Ys9kzk1xjDw+uGGpqs5y6zEy5syzt3oDwOzx7YTQR333SeTY"
            "EIIII+T-jvL5z7PD2zw+quTyYoBSApvByplzmKnlDzquTyYoBSApxXkxziojwHz75Vtbz3Ldyf0WWWjRDC0jc5xXnzaOTyrHzk-f"
            "JwzJx+zgSTw+AozxibzhOjUz2rzYZwJzqtzuQUSpkxzmAOTnzk1GKTEB333TmKTdkIIII+SBzh9z+DAjzk1PnzvGflijNDqZzk1a"
            "Lzw+htzxdJsrLv-khzm8eLzPrzdHDoD6jxkdzDw+BVFFFLo-usJrTvArz7kLVzw+vSTz+2YZfV8vjxaPzYs9kzw+xjDz+8GGpqs5"
            "y6zEy5syzk0FR1z4jzGN5r5FFFLebt23333+5kPyplzmKnlDzk-ibzdB1LXBSnThQ1zWxbWPzhozx7cOwNfv5Vvz+5OLy7zYXkwn"
            "zWfozJVFFFLibb-Lo1yltznBDzPdzk0peyTeyUTqDDw+aOTyrHzqhLkTWPzmGy8zvQzxCEDOsSzt4BDtzk1d9Dc4WWWjt9Dos888"
            "8+D4zk-dTzaLzk1htzw+OJSBpv7yojw+wmzz+BjDzh8j4uzMC3jyFJGzvSzx8NyVt3zi3Dtzakcccfu+xQ8vjxaPzYs9kzw+xjDz"
            "+8GGpkZRrynADyAUj1zhxdzx77OvQ1z2TcT1wTTwWu5yBTw+dAXvXcccfpHwW0WWWU1sMzP1UODsmOmt4-BPqoUxk6YLzk-ZBS5J"
            "x9zhkuMoLXvHhF0zivnGV5bpSBrnyX7LnFLpr1gvoNlwzk-Dy+S9aOxy9wUcccfu+wk8yUTqDDw+aOTyrHzqhLnxLo1yltznBDw+"
            "quTypey1wHTyGLlLzPbz+8QUSpkxzk+X4bwzzGKTEB333TmKTdkIIII+SBzh9zw+Ajw+zPnz+CoewPfqHxdTzaLz+Dhtzk1OJSBp"
            "ykQ9TwWeZzqxzk0ZAzEwWzr0bwznMIIIJx+Si3SWTgfkhBwSBBYIN2A3ktxVt99z+CnJtrLgTv3abhRT2fJxJ6n5OOQmNx5YYL5u"
            "8pRq-Ljhbk5W-JGkZ8brZTvYzk1Ayiu888xEz8Ecccc+w1zPKo2rrUDGxTXHQyZrVXQyYQk+7zvuGATXLlDQ7tQvdu5WjoswTS5c"
            "D3TUnJj1plh0rpgoGgSWDpFjkM8TkfwqT2qbrCbuZBPLQ9Er3j6o2wPRIRGEETT66z0jQm528bW5HTqjnLxAwzAOLBHtZoAaWWWj"
            "gXkUfu-zMwztabzhozw+OpTDpTEDv5bz+1BDzPdzvKfsDlBzt7T3TxiTyb65hQDTwX4bwzw+oZbo1FFFLwZbuQ3333+5XTvGzk1n"
            "9zw+qwzyoewPfqHxdTw+tZzz+9STzOJSBpykQ9TwWeZzqxzuInx1m9zQ8Tnz+1MIIIJx+SiAaPN2nSUfuZzMdo2qDUDJBTYL1udS"
            "0B1ulkUU5zjdt-y3T9-hvazjPLH987dfetZKC8BSfglkeXuYpyUzU5kx-sIw4OHsShxdKlhZWNUC5TevTWlMzXLfM8590zQz5yCQ"
            "SgFXZEWx8Oz3ujw+0liIIIJq5lEIIII+3T6bvNLkxPHxTLlbMkzu-ed2Rth52Jk-kroQ1DpJjKjfigjlNcCaS7z1hvcCfk0Omj6n"
            "56jQRkkDNUQ25p+ecGQ78IRo7dGJaTZv6XFiIMM6BBfjjWzs+pPkDsdiB4p4AgImxfQ-Q9QktyJlvycv56fUOyymz5FlR9aKurFw"
            "rWQCu2vRCUJx+zgSTwnHzk-ibzhOjbujc5xXnzaOTyrHzk-fJwXsazw+79sfzhnz+BCEDGsSzk0FXHyTzd9Dc4WWWjt9Dos8888+"
            "D4zqZzw+aLzyrbzqZLXRSmTh9zw+Ajw+zPnz+CoewPfxUsKzt3J9zhvz+B8NyVt3zi3Dtzakdfg2Eglk-HepzVtsEpPsVS9PTEB7"
            "Ef3YDRL-L8kF+zAtzY-r7+fuSVFRKJiVZbqRIwdkneDKPoWivzmLIxGzN-w0GOnscZwQuX1z+83dX4Cn11WGs6t6xYIzakx1LpfK"
            "LsHo5HD15Vqmo5G6-1NKQMXXLiStMbilCGHuYpeJvGGGgXw8epNpNidBrPRqzBVFFFHAkcccc+8888+CDy95kyoPsWS4aofIltBl"
            "5ZvCvFQjPmMuXpIwNLjv2+XsBy7jU9LD-bW4PGRNh11Q9Ylm9bmfVCncrQTeCVkOzG8iTwSy1h+wPu2yXy697NsHn56j2Y9z+Bx4"
            "v5x1o66fT1sadVdeRBqNbJdFeltN5tYAdJWf+UXe1Lo-yltznBDz+4uTypemzXFw1D2DUeGKyVXTJh24Ghx-5wo6x7J5rTw+Syvv"
            "Ub3Lzk-Z4ughAjw+Lv8wjPS4SwynTNYRkdZqyPi0tuYPVlvpVltaIAPklWM7KbvabdC9RjZeNtDV7IAldmuOuz7boBFFFLwibu43"
            "333+5XTvGzw+n9zz+4wzyoewOMVEGG+-rfpLxdHKBBZix6gvOwVi9aqwzk+y8BklXrSLUBXcTZD5KgXsHT-flHwEdcfuuFx6o567"
            "itICNFuF8TjTvrrFubdLvLkZUuYgfdQmhjw+yZAxlQIsL9A-0b5ruaiWuOjRxDHQtDkJsLpvltsUWoDkxOh6n24ONUF50bRrPgju"
            "bcAbWjhrsHz1vFjVtsOLGhA5bL2a5j9hpkxl7XeTFFnVSriGGR1k3sCo1kFcGODsTgZUV5AYXQmHDzTRitzER++C8u0jh8RCBBKW"
            "TaiMNXWAkfChLZRjvYimwUcccenW0WWWU+cccc+8888+0WWWU-4+NGf+22M6DSj4TWRynpsHwHj9e4V5zV5hHT92k7arYPzOXsqz"
            "JGDL-fqSWU1syjszX7w8gff3UqhO93ltsnD235Tn-wuTw14DOiWwAT4LkbecG9I4aoWsD-2srFtxbLyN+fuTD6kOwywOz-fsSy8m"
            "whvcAJbRjmPekzQGNxG-wf5rM4jaQnsFmnA4tGVmGvloyxPDvfbREn4jFoHijAwVwHz4LkbdES9HqapSs5+2+qltxrPyM-fbP0Ds"
        ),
        QStringLiteral(
            "mT3P0uDMBciWmwSSGM6WdvyMTbTz+6+ASpTE5UfsBT1rkcIZgh-Wj9hCFRLz+CzYnuU5tJDic3SUXUM34KQ6tNZvIckttRtOzQhZ"
            "xpkftXLfOBqLYSAz15xbfkbsMS9IBRDz++YCddVUNolPlhzglwvjelDfUJvAc0e3I++1++vIIJxAQ6IIII+3333+-FFFE+IIII+3"
            "333+-FFFE+IIII+3333+-FFFE+IIII+3333+-FFFE+IIII+TzxY+++++"
        ),
    };
    // The list is a function-local static: it is built on the first call, in a thread-safe way,
    // and then lives until the program ends. The reference therefore stays valid after the return,
    // and callers can iterate over it without copying. The number of pieces is not fixed
    // elsewhere: CodStema counts keys as it goes, so a longer or shorter list needs no change
    // there.
    return piese;
}

} // namespace schema::valori
