// Golden vectors for hypot (StrictMath) and fmod (the exact truncated remainder of Java's %), in the
// format of tests/support/golden.hpp. Deterministic: a fixed seed, so rerunning gives the same file.
//   java tools/golden/HypotFmodGolden.java > tests/data/golden_hypot_fmod.txt
// Left out, because the library's rules differ and tables test them: NaN operands and results, and
// fmod by an infinity (the library returns its default NaN, not x).
import java.util.Random;

public class HypotFmodGolden {
    static final Random RNG = new Random(0x5EED2026L);
    static final StringBuilder OUT = new StringBuilder();

    static String hex(double d) { return String.format("%016X", Double.doubleToRawLongBits(d)); }
    static double fromWords(int hi, int lo) { return Double.longBitsToDouble(((long) hi << 32) | (lo & 0xFFFFFFFFL)); }
    static double randomSign(double v) { return RNG.nextBoolean() ? v : -v; }
    // A value with the given upper word and a random lower word.
    static double withWord(int hw) { return fromWords(hw, RNG.nextInt()); }
    static double anyFinite() {
        while (true) {
            double v = Double.longBitsToDouble(RNG.nextLong());
            if (!Double.isNaN(v) && !Double.isInfinite(v)) return v;
        }
    }
    static double subnormal() { return randomSign(Double.longBitsToDouble(RNG.nextLong() & 0x000FFFFFFFFFFFFFL)); }

    static void hypot(double x, double y) {
        if (Double.isNaN(x) || Double.isNaN(y)) return;
        OUT.append("hypot ").append(hex(x)).append(' ').append(hex(y)).append(' ')
           .append(hex(StrictMath.hypot(x, y))).append('\n');
    }

    static void fmod(double x, double y) {
        double r = x % y;
        if (Double.isNaN(r) || Double.isInfinite(y)) return;
        OUT.append("fmod ").append(hex(x)).append(' ').append(hex(y)).append(' ').append(hex(r)).append('\n');
    }

    static final double[] GRID = {0.0, -0.0, Double.MIN_VALUE, -0x1.0p-1040, Double.MIN_NORMAL, 0x1.0p-600, -0.1, 0.5,
                                  1.0, -1.5, 3.0, -7.0, 1e20, 0x1.0p600, -1e300, Double.MAX_VALUE,
                                  Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY};

    public static void main(String[] a) {
        OUT.append("# java tools/golden/HypotFmodGolden.java > tests/data/golden_hypot_fmod.txt\n");
        OUT.append("# StrictMath.hypot and Java's %; NaN cases and fmod by an infinity are left to the tables.\n");

        for (double x : GRID) for (double y : GRID) hypot(x, y);
        // Upper-word differences at the 2^60 ratio limit.
        for (int d = 0x3C00000 - 0x200000; d <= 0x3C00000 + 0x200000; d += 0x100000) {
            for (int i = 0; i < 20; i++) {
                int hb = 0x20000000 + RNG.nextInt(0x3F000000);
                double b = withWord(hb), big = withWord(hb + d + (i % 3) - 1);
                if (RNG.nextBoolean()) hypot(randomSign(big), randomSign(b)); else hypot(randomSign(b), randomSign(big));
            }
        }
        // The larger operand around 2^500 and near the top, the smaller around 2^-500 and subnormal.
        for (int hw : new int[] {0x5F300000, 0x7FE00000, 0x7FEFFFFF}) {
            for (int i = 0; i < 60; i++) {
                double big = withWord(hw + (i % 3) - 1);
                hypot(randomSign(big), randomSign(Math.scalb(big, -RNG.nextInt(62))));
            }
        }
        for (int hw : new int[] {0x20B00000, 0x00100000}) {
            for (int i = 0; i < 60; i++) {
                double small = withWord(hw + (i % 3) - 1);
                hypot(randomSign(Math.scalb(small, RNG.nextInt(62))), randomSign(small));
            }
        }
        for (int i = 0; i < 200; i++) {
            double b = subnormal();
            double s = RNG.nextInt(4) == 0 ? subnormal() : Math.scalb(Math.abs(b), RNG.nextInt(70));
            hypot(randomSign(s), b);
        }
        // Both evaluation formulas: a - b above and below b.
        for (int i = 0; i < 600; i++) {
            double x = RNG.nextDouble() * 10, y = x * (RNG.nextDouble() * 2.5);
            hypot(randomSign(x), randomSign(y));
        }
        for (int i = 0; i < 400; i++) hypot(RNG.nextDouble() * 100 - 50, RNG.nextDouble() * 100 - 50);
        for (int i = 0; i < 800; i++) hypot(anyFinite(), anyFinite());
        for (int i = 0; i < 300; i++) {
            double x = anyFinite();
            hypot(x, Math.scalb(x, RNG.nextInt(160) - 80));
        }

        for (double x : GRID) for (double y : GRID) fmod(x, y);
        double[][] fixed = {{5, 3}, {-5, 3}, {5, -3}, {-0.0, 3}, {3, 3}, {-3, 3}, {1e308, 1e-308}, {Double.MAX_VALUE, Double.MIN_VALUE},
                            {Double.MAX_VALUE, 0x1.0p-1022}, {0x1.0p-1022, Double.MIN_VALUE}, {1, 0.1}, {0.3, 0.1}};
        for (double[] p : fixed) fmod(p[0], p[1]);
        // Exponent gaps from 0 to the whole range, results normal and subnormal.
        for (int i = 0; i < 800; i++) {
            double y = Math.scalb(1 + RNG.nextDouble(), RNG.nextInt(2046) - 1022);
            double x = Math.scalb(y, RNG.nextInt(80));
            fmod(randomSign(x), randomSign(y));
        }
        for (int i = 0; i < 300; i++) {
            double y = subnormal(), x = RNG.nextBoolean() ? subnormal() : Math.scalb(Math.abs(y), RNG.nextInt(2000));
            fmod(randomSign(x), y);
        }
        for (int i = 0; i < 300; i++) {
            double y = anyFinite();
            fmod(y * (RNG.nextInt(100) + 1), y);  // often an exact multiple
        }
        for (int i = 0; i < 800; i++) fmod(anyFinite(), anyFinite());
        for (int i = 0; i < 300; i++) fmod(RNG.nextDouble() * 200 - 100, RNG.nextDouble() * 4 - 2);
        System.out.print(OUT);
    }
}
