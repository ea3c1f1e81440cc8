// Golden vectors for asin, acos, atan and atan2 from StrictMath, in the format of tests/support/golden.hpp.
// Deterministic: a fixed seed, so rerunning gives the same file.
//   java tools/golden/InverseTrigGolden.java > tests/data/golden_inverse_trig.txt
// Left out, because the library's rules differ and tables test them: NaN results (the library returns
// its default NaN or y + x) and atan2 of two zeros (always +0).
import java.util.LinkedHashSet;
import java.util.Random;
import java.util.Set;

public class InverseTrigGolden {
    static final Random RNG = new Random(0x5EED2026L);
    static final StringBuilder OUT = new StringBuilder();

    static String hex(double d) { return String.format("%016X", Double.doubleToRawLongBits(d)); }
    static double fromWords(int hi, int lo) { return Double.longBitsToDouble(((long) hi << 32) | (lo & 0xFFFFFFFFL)); }

    // Values at and beside an upper-word threshold: words hw-1, hw, hw+1 with edge and random low words,
    // and random values within 1/16 of the threshold on either side, where the two paths meet.
    static void around(Set<Double> s, int hw) {
        for (int d = -1; d <= 1; d++) {
            for (int lo : new int[] {0, 1, 0xFFFFFFFF, RNG.nextInt()}) {
                double v = fromWords(hw + d, lo);
                s.add(v);
                s.add(-v);
            }
        }
        double t = fromWords(hw, 0);
        for (int i = 0; i < 40; i++) {
            double v = t * (1 + (RNG.nextDouble() - 0.5) / 8);
            s.add(RNG.nextBoolean() ? v : -v);
        }
    }

    // Uniform bit patterns over the finite doubles of magnitude below `limit`, both signs.
    static void randomBits(Set<Double> s, int n, double limit) {
        while (n > 0) {
            double v = Double.longBitsToDouble(RNG.nextLong());
            if (Double.isNaN(v) || Math.abs(v) >= limit) continue;
            s.add(v);
            n--;
        }
    }

    static void specials(Set<Double> s) {
        double[] v = {0.0, Double.MIN_VALUE, 0x1.0p-1050, Double.MIN_NORMAL, 0x1.fffffffffffffp-1023, 1e-300, 1e-20,
                      0.5, 1.0, Math.nextUp(1.0), Math.nextDown(1.0), 2.0, 3.0, 1e20, 1e300, Double.MAX_VALUE,
                      Double.POSITIVE_INFINITY};
        for (double d : v) { s.add(d); s.add(-d); }
    }

    static void one(String name, Set<Double> args, java.util.function.DoubleUnaryOperator f) {
        for (double x : args) {
            double r = f.applyAsDouble(x);
            if (Double.isNaN(r)) continue;
            OUT.append(name).append(' ').append(hex(x)).append(' ').append(hex(r)).append('\n');
        }
    }

    public static void main(String[] a) {
        OUT.append("# java tools/golden/InverseTrigGolden.java > tests/data/golden_inverse_trig.txt\n");
        OUT.append("# StrictMath results; NaN results and atan2 of two zeros are left to the tables.\n");

        Set<Double> asin = new LinkedHashSet<>();
        specials(asin);
        for (int t : new int[] {0x3E400000, 0x3FE00000, 0x3FEF3333, 0x3FF00000}) around(asin, t);
        for (int i = 0; i < 1200; i++) asin.add(RNG.nextDouble() * 2 - 1);
        for (int i = 0; i < 300; i++) asin.add(1 - Math.scalb(RNG.nextDouble(), -RNG.nextInt(50)));
        randomBits(asin, 300, 1.0);
        randomBits(asin, 60, Double.POSITIVE_INFINITY);
        one("asin", asin, StrictMath::asin);

        Set<Double> acos = new LinkedHashSet<>();
        specials(acos);
        for (int t : new int[] {0x3C600000, 0x3FE00000, 0x3FF00000}) around(acos, t);
        for (int i = 0; i < 1200; i++) acos.add(RNG.nextDouble() * 2 - 1);
        for (int i = 0; i < 300; i++) {
            double v = 1 - Math.scalb(RNG.nextDouble(), -RNG.nextInt(50));
            acos.add(RNG.nextBoolean() ? v : -v);
        }
        randomBits(acos, 300, 1.0);
        randomBits(acos, 60, Double.POSITIVE_INFINITY);
        one("acos", acos, StrictMath::acos);

        Set<Double> atan = new LinkedHashSet<>();
        specials(atan);
        for (int t : new int[] {0x3E200000, 0x3FDC0000, 0x3FE60000, 0x3FF30000, 0x40038000, 0x44100000}) around(atan, t);
        for (int i = 0; i < 1000; i++) atan.add(RNG.nextDouble() * 6 - 3);
        randomBits(atan, 800, Double.POSITIVE_INFINITY);
        one("atan", atan, StrictMath::atan);

        double[] grid = {0.0, -0.0, Double.MIN_VALUE, -Double.MIN_VALUE, Double.MIN_NORMAL, -0.5, 0.5, 1.0, -1.0, 2.0,
                         -3.0, 1e300, -1e300, Double.MAX_VALUE, -Double.MAX_VALUE, Double.POSITIVE_INFINITY,
                         Double.NEGATIVE_INFINITY};
        java.util.function.BiConsumer<Double, Double> atan2 = (y, x) -> {
            if (y == 0 && x == 0) return;
            double r = StrictMath.atan2(y, x);
            if (Double.isNaN(r)) return;
            OUT.append("atan2 ").append(hex(y)).append(' ').append(hex(x)).append(' ').append(hex(r)).append('\n');
        };
        for (double y : grid) for (double x : grid) atan2.accept(y, x);
        // x = 1 exactly and its neighbours.
        for (int i = 0; i < 100; i++) {
            double y = RNG.nextDouble() * 8 - 4;
            atan2.accept(y, 1.0);
            atan2.accept(y, Math.nextUp(1.0));
            atan2.accept(y, Math.nextDown(1.0));
        }
        // Exponent gaps near the 60 limits, both signs of x and y.
        for (int gap = 55; gap <= 65; gap++) {
            for (int i = 0; i < 12; i++) {
                double m = 1 + RNG.nextDouble();
                double base = Math.scalb(1 + RNG.nextDouble(), RNG.nextInt(400) - 200);
                double big = Math.scalb(m * base, gap);
                double sy = RNG.nextBoolean() ? 1 : -1, sx = RNG.nextBoolean() ? 1 : -1;
                atan2.accept(sy * big, sx * base);
                atan2.accept(sy * base, sx * big);
            }
        }
        for (int i = 0; i < 1000; i++) atan2.accept(RNG.nextDouble() * 4 - 2, RNG.nextDouble() * 4 - 2);
        for (int i = 0; i < 800; i++) {
            double y = Double.longBitsToDouble(RNG.nextLong()), x = Double.longBitsToDouble(RNG.nextLong());
            if (Double.isNaN(y) || Double.isNaN(x)) continue;
            atan2.accept(y, x);
        }
        System.out.print(OUT);
    }
}
